/*
 * Draws small SVG files that borrow from one another and reads the pixels of the result, one
 * expected colour per column. Faulty sources go through the whole packer instead, and its error
 * text must name the file and the reason.
 */
#include "packer/picture.h"
#include "workbench.h"

namespace packer {
namespace {

constexpr std::uint32_t kRed = 0xffff0000;
constexpr std::uint32_t kLime = 0xff00ff00;
constexpr std::uint32_t kBlue = 0xff0000ff;

class SvgSources : public Workbench {
protected:
    // Loads and renders one drawing and returns its first row of pixels. Diagnostics must stay
    // empty; if there is no picture, the row is empty too.
    std::vector<std::uint32_t> topRow(const std::string& path) const {
        Diagnostics diagnostics;
        const std::optional<Drawing> drawing = SvgLibrary(diagnostics).load(content() / path);
        const std::optional<Picture> picture = drawing ? Picture::render(*drawing, diagnostics) : std::nullopt;
        EXPECT_EQ(diagnostics.messages(), std::vector<std::string>{});

        std::vector<std::uint32_t> row;
        for (int x = 0; picture && x < picture->size().width; ++x) {
            row.push_back(picture->pixel(x, 0));
        }
        return row;
    }
};

TEST_F(SvgSources, BorrowedElementsKeepTheirOwnStylesAndReferences) {
    put("common/palette.css", ".warm { fill: red }");
    put("common/symbols.svg", svg("", R"x(<style>@import url(palette.css);</style>
        <linearGradient id="paint"><stop stop-color="lime"/></linearGradient>
        <rect id="dot" width="1" height="1"/>
        <g id="pair"><use href="#dot" class="warm"/><use href="#dot" x="1" fill="url(#paint)"/></g>)x"));
    // The ids paint and dot exist in both files with different contents. Red comes from the
    // borrowed palette, lime from the paint of symbols.svg and blue from this file's own, so no
    // reference may leak across.
    put("ui/flag.svg", svg(R"(width="3" height="1")", R"x(
        <linearGradient id="paint"><stop stop-color="blue"/></linearGradient>
        <use href="../common/symbols.svg#pair"/><rect id="dot" x="2" width="1" height="1" fill="url(#paint)"/>)x"));

    EXPECT_EQ(topRow("ui/flag.svg"), (std::vector{kRed, kLime, kBlue}));
}

TEST_F(SvgSources, AnImageOfAnotherDrawingIsPlacedAndScaled) {
    // Its left half, x -10 to 0, is red and scales to columns 1 and 2 of the poster; blue takes 3
    // and 4. Column 0 is left clear.
    put("flag.svg", svg(R"(width="2" height="1" viewBox="-10 0 20 10")",
                        R"(<path d="M-10 0H0V10H-10Z" fill="red"/><path d="M0 0H10V10H0Z" fill="blue"/>)"));
    put("poster.svg", svg(R"(width="5" height="2")", R"(<image href="flag.svg" x="1" width="4" height="2"/>)"));

    EXPECT_EQ(topRow("poster.svg"), (std::vector{0u, kRed, kRed, kBlue, kBlue}));
}

TEST_F(SvgSources, AFaultIsReportedWithItsFileAndReason) {
    const std::string size = R"(width="4" height="4" )";
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {svg(size, "\n\n<g>"), "bad.svg: line 3"},
        {"<html/>", "bad.svg: the root element is not <svg>"},
        {svg(R"(width="4.5" height="4")", ""), "bad.svg: width and height"},
        {svg(R"(width="5000" height="4")", ""), "bad.svg: width and height"},
        {svg(size + R"(data-anchor="-1,2")", ""), "bad.svg: data-anchor"},
        {svg(size, R"(<g id="a"/><g id="a"/>)"), R"(bad.svg: the id "a" is used twice)"},
        {svg(size, R"(<use href="good.svg#absent"/>)"), R"(bad.svg: refers to "good.svg#absent")"},
        {svg(size, R"(<image href="absent.svg"/>)"), R"(bad.svg: refers to "absent.svg")"},
        {svg(size, "<style>@import url(absent.css);</style>"), "absent.css: cannot be read"},
        {svg(size + R"(data-sprite="ui/good")", ""), R"(good.svg: "ui/good" is already made from)"},
    };
    // A valid neighbour: the target of a broken reference and the owner of the name ui/good. In
    // the last case bad.svg takes that name first, so the report falls on good.svg.
    put("art/ui/good.svg", svg(size, ""));
    for (const auto& [text, error] : cases) {
        put("art/ui/bad.svg", text);
        const std::string errors = pack().errors;
        EXPECT_NE(errors.find(error), std::string::npos) << text << "\ngave: " << errors;
    }
}

}  // namespace
}  // namespace packer
