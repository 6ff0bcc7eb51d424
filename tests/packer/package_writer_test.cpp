/*
 * Runs the packer on small drawings or on resources added by a stage function, then reads back the
 * XML lists and PNG pages it wrote. The fixture finds a sprite's record by id and looks up pixels
 * relative to its anchor, so the tests don't depend on where the layout put it. The later tests
 * pack several times into the same output and count the files written or removed, so the order of
 * their runs matters.
 */
#include <cairo.h>
#include <tinyxml.h>

#include <cstring>

#include "packer/atlas_layout.h"
#include "workbench.h"

namespace fs = std::filesystem;

namespace packer {
namespace {

constexpr std::uint32_t kRed = 0xffff0000;
constexpr std::uint32_t kBlue = 0xff0000ff;

class PackageWriting : public Workbench {
protected:
    static std::string square(const std::string& color, const std::string& attributes = "") {
        return svg(R"(width="8" height="6" )" + attributes, R"(<rect width="8" height="6" fill=")" + color + R"("/>)");
    }

    // Scans the list's entries for the id and returns a copy, as the document dies with this call.
    // If none matches, the test is marked as failed and an element without attributes is returned,
    // so number() on it gives -1.
    TiXmlElement record(const std::string& list, const std::string& id) const {
        TiXmlDocument document((out() / (list + ".xml")).string());
        document.LoadFile();
        const TiXmlElement* element = TiXmlHandle(&document).FirstChild("resource").FirstChildElement().ToElement();
        while (element && id != element->Attribute("id"))
            element = element->NextSiblingElement();
        EXPECT_NE(element, nullptr) << id << " is not in " << list;
        return element ? *element : TiXmlElement("missing");
    }

    static int number(const TiXmlElement& element, const char* name) {
        int value = -1;
        element.QueryIntAttribute(name, &value);
        return value;
    }

    // The pixel that the game would show this far from the sprite's anchor.
    std::uint32_t pixel(const TiXmlElement& sprite, int x, int y) const {
        cairo_surface_t* page = cairo_image_surface_create_from_png((out() / sprite.Attribute("texturename")).c_str());
        // sx and sy place the sprite on its page, and cx and cy place the anchor within the
        // sprite.
        x += number(sprite, "sx") + number(sprite, "cx");
        y += number(sprite, "sy") + number(sprite, "cy");
        std::uint32_t value = 0;
        std::memcpy(&value, cairo_image_surface_get_data(page) + y * cairo_image_surface_get_stride(page) + x * 4, 4);
        cairo_surface_destroy(page);
        return value;
    }

    // One red pixel, 10 right of and 6 below the anchor, on a mostly empty canvas.
    static void addSpeck(const Workshop& workshop) {
        const std::string text =
            svg(R"(width="64" height="64" data-anchor="20,30")", R"(<path d="M30 36h1v1h-1z" fill="red"/>)");
        workshop.package.add(
            Sprite{"speck", "effect_res", "battle", *workshop.svgs.compose(text, "speck.svg"), Trim::Tight});
    }
};

TEST_F(PackageWriting, SpritesShareAPageAndBleedPastTheirEdges) {
    put("art/ui/red.svg", square("red"));
    put("art/ui/blue.svg", square("blue", R"(data-sprite="ui/ui_7 spare" data-file="blue.png" data-anchor="center")"));
    ASSERT_EQ(pack().errors, "");

    const TiXmlElement red = record("ui_res", "ui/red");
    const TiXmlElement blue = record("ui_res", "ui/ui_7");
    EXPECT_STREQ(red.Attribute("texturename"), blue.Attribute("texturename"));
    EXPECT_EQ((Size{number(red, "sw"), number(red, "sh")}), (Size{8, 6}));
    EXPECT_EQ((Point{number(blue, "cx"), number(blue, "cy")}), (Point{4, 3}));
    // One corner of the bleed, diagonally outside the sprite, must repeat its edge colour; 7 and 5
    // below are the last column and row of the 8 by 6 square.
    EXPECT_EQ(pixel(red, -kAtlasBleed, -kAtlasBleed), kRed);
    EXPECT_EQ(pixel(red, 7 + kAtlasBleed, 5 + kAtlasBleed), kRed);
    EXPECT_EQ(pixel(blue, 0, 0), kBlue);
    // The second name in data-sprite points at the same place on the page.
    EXPECT_EQ(number(record("ui_res", "spare"), "sx"), number(blue, "sx"));
    EXPECT_TRUE(fs::exists(out() / "blue.png"));
    EXPECT_EQ(findFiles(out(), ".xml").size(), 41u);
}

TEST_F(PackageWriting, TrimmingKeepsThePictureInPlaceAroundItsAnchor) {
    ASSERT_EQ(pack(addSpeck).errors, "");
    EXPECT_EQ(pack(addSpeck).report.written, 0);

    const TiXmlElement speck = record("effect_res", "speck");
    // The anchor is at 20,30 and the pixel ends at 31,37: 11 by 7, and a margin of 1 on the far
    // sides makes 12 by 8. The cut stops at the anchor, hence cx and cy of 0.
    EXPECT_EQ((Size{number(speck, "sw"), number(speck, "sh")}), (Size{12, 8}));
    EXPECT_EQ((Point{number(speck, "cx"), number(speck, "cy")}), Point{});
    EXPECT_EQ(pixel(speck, 10, 6), kRed);
}

TEST_F(PackageWriting, DeclaresAnimationsStatesAndSounds) {
    const auto stage = [](const Workshop& workshop) {
        addSpeck(workshop);
        const Rect body{-15, -48, 30, 48};
        workshop.package.add(Animation{"a", "blink", "zombie_animation", {{"speck", 2}, {"speck", 3}}, 10, true, body});
        workshop.package.add(StateList{"a", "zombie", "zombie_list", {{"run", "blink"}, {"wait", "speck"}}});
        workshop.package.addSound("a", "sound/ding", "", [](Diagnostics&) { return std::optional<std::string>("x"); });
    };
    ASSERT_EQ(pack(stage).errors, "");

    const TiXmlElement blink = record("zombie_animation", "blink");
    EXPECT_STREQ(blink.Attribute("framesequence"), "2/3");
    // Written as edges, not as a size: -15 + 30 is 15 and -48 + 48 is 0.
    EXPECT_STREQ(blink.Attribute("collision_rect"), "-15,-48,15,0");
    EXPECT_EQ(number(blink, "framesize"), 2);
    EXPECT_STREQ(record("zombie_list", "zombie").Attribute("default"), "run");
    EXPECT_STREQ(record("sound_res", "sound/ding").Attribute("type"), "wav");
    EXPECT_TRUE(fs::exists(out() / "sound/ding.wav"));
}

TEST_F(PackageWriting, RefusesWhatTheGameCouldNotBuild) {
    const Run run = pack([](const Workshop& workshop) {
        workshop.package.add(Animation{"a.svg", "a", "effect_animation", {{"absent"}}});
        workshop.package.add(Animation{"b.svg", "b", "effect_animation", {}});
        workshop.package.add(StateList{"c.svg", "c", "effect_list", {{"wait", "a"}}});
    });
    for (const char* error : {R"(a.svg: "a" cannot show "absent")", R"(b.svg: "b" needs keys)",
                              R"(c.svg: the game loads no resource list "effect_list")"}) {
        EXPECT_NE(run.errors.find(error), std::string::npos) << run.errors;
    }
}

TEST_F(PackageWriting, RemakesOnlyWhatHasChanged) {
    const auto symbols = [](const std::string& used, const std::string& unused) {
        return svg("", R"(<rect id="used" width="8" height="6" fill=")" + used + R"("/><g fill=")" + unused + R"("/>)");
    };
    put("art/common/symbols.svg", symbols("red", "red"));
    put("art/ui/a.svg", svg(R"(width="8" height="6")", R"(<use href="../common/symbols.svg#used"/>)"));
    put("art/item/b.svg", square("red", R"(data-file="b.png")"));
    const int fileCount = pack().report.written;

    put("art/common/symbols.svg", symbols("red", "blue"));
    // No drawing uses the edited element, so a changed source file alone causes no work.
    EXPECT_EQ(pack().report.written, 0);

    put("art/common/symbols.svg", symbols("blue", "blue"));
    // Only the page is written again; positions haven't moved, so the lists stay as they were.
    EXPECT_EQ(pack().report.written, 1);
    EXPECT_EQ(pixel(record("ui_res", "ui/a"), 0, 0), kBlue);

    fs::remove(out() / "b.png");
    EXPECT_EQ(pack().report.written, 1);
    // A different second argument must make every file stale, so the count matches the first run.
    EXPECT_EQ(pack(addDrawings, 2).report.written, fileCount) << "after a change to the packer itself";

    fs::remove(content() / "art/item/b.svg");
    // Still 2, so the removed drawing is the only difference from the run before.
    EXPECT_EQ(pack(addDrawings, 2).report.removed, 1);
    EXPECT_FALSE(fs::exists(out() / "b.png"));
}

TEST_F(PackageWriting, AFileThatFailedIsTriedAgainEvenIfAnOldOneIsThere) {
    std::string recipe = "first";
    std::optional<std::string> bytes = "old";
    // Captures by reference, so each run sees the recipe and bytes as they are then.
    const auto stage = [&](const Workshop& workshop) {
        workshop.package.add(Product{"tune.txt", "tune.mp3", recipe, [&](Diagnostics&) { return bytes; }});
    };
    ASSERT_EQ(pack(stage).errors, "");

    recipe = "second";
    bytes.reset();
    EXPECT_NE(pack(stage).errors, "");

    bytes = "new";
    // The recipe is still "second". Had the failed run recorded it, the old tune.mp3 would seem up
    // to date and nothing would be written.
    EXPECT_EQ(pack(stage).report.written, 1);
}

}  // namespace
}  // namespace packer
