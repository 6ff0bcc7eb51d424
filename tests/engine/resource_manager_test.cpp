/*
 * Checks how XML resource lists become sprite, font and sound records, and what happens when a
 * list repeats, breaks or names others. Most tests pass markup to the fixture's declare; those
 * about loading itself write a file outside the assets and call loadResourceFile. The results are
 * looked up by id, with record giving the typed data and ofKeys one field of each animation key.
 * Logged errors are collected with takeErrors.
 */
#include <numbers>

#include "platform/render/texture_cache.h"
#include "sprite_fixture.h"

using platform::Vec2;
using testing::ElementsAre;
using testing::FloatEq;
using testing::HasSubstr;

namespace {

class ResourceLists : public SpriteFixture {
protected:
    /// Writes a file outside the assets and returns its path.
    std::string writeFile(const std::string& name, const std::string& text) const {
        env.storage.write(name, text);
        return env.storage.pathOf(name);
    }

    // The id has to exist, since an unknown one gives a null pointer. If the record is of another
    // type, the cast throws and the test fails.
    template <class Record>
    static const Record& record(const std::string& id) {
        return dynamic_cast<const Record&>(*resources().getSpriteData(id));
    }

    // Returns one field of each key in the order of the keys, chosen by a member pointer such as
    // &hxAniData::time.
    template <class Field>
    static std::vector<Field> ofKeys(const std::string& id, Field hxAniData::*field) {
        std::vector<Field> values;
        for (const hxAniData& key : record<hxResourceAniSpriteData>(id).keys) {
            values.push_back(key.*field);
        }
        return values;
    }
};

TEST_F(ResourceLists, ReadsAttributesAndFallsBackToDefaults) {
    // Set before the list is read, because the scale goes into the stored font size: 15 * 1.5 is
    // 22.5, cut to 22.
    resources().setFontScale(1.5f);
    declare(R"(<sprite id="bare" sw="wide"/>
               <sprite id="full" texturename="t.png" sx="1" sy="2" sw="3" sh="4" rotate="90" rect_2="1,2,3,4"/>
               <font id="title" size="15"/>
               <sound id="sound/click" name="click"/>)");

    const auto& bare = record<hxResourceSpriteData>("bare");
    // A width that is not a number is treated like a missing one and becomes -1.
    EXPECT_EQ(std::tuple(bare.sourceWidth, bare.sourceHeight, bare.centreX), std::tuple(-1, -1, 0));
    EXPECT_EQ(bare.collisionRect, kUnsetRect);

    const auto& full = record<hxResourceSpriteData>("full");
    EXPECT_EQ(full.textureFile, "t.png");
    EXPECT_EQ(std::tuple(full.sourceX, full.sourceY, full.sourceWidth, full.sourceHeight), std::tuple(1, 2, 3, 4));
    EXPECT_FLOAT_EQ(full.rotation, std::numbers::pi_v<float> / 2);
    // The number in the attribute's name is the index of the rectangle.
    EXPECT_EQ(full.rects[2], (hxRect<float>{1, 2, 3, 4}));

    EXPECT_EQ(resources().getFontData("title").size, 22);
    EXPECT_EQ(resources().getSoundData("sound/click").type, "wav");
    // An unknown id gives an empty record and an error in the log, while a known sound without a
    // type becomes "wav".
    EXPECT_EQ(resources().getSoundData("sound/clack").type, "");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("sound/clack")));
}

TEST_F(ResourceLists, AListLoadsOnceUnlessForcedAndLaterIdsWin) {
    struct Progress : hxResourceManagerListener {
        void loadResourceProgress(const std::string&, int index, int count) override {
            calls.push_back({index, count});
        }
        std::vector<std::pair<int, int>> calls;
    } progress;
    const std::string path = writeFile("once.xml", "<resource><texture/><other/><spritelist id='a'/></resource>");

    EXPECT_TRUE(resources().loadResourceFile(path, false, false, false, &progress));
    // Every element under the root is counted, even one of an unknown kind, and the index starts
    // at 0.
    EXPECT_THAT(progress.calls, ElementsAre(std::pair(0, 3), std::pair(1, 3), std::pair(2, 3)));
    EXPECT_EQ(resources().getSpriteData("a")->kind, SpriteKind::List);

    writeFile("once.xml", "<resource><spriteframe id='a'/></resource>");
    // The path is already known, so the changed file is not read and the old record stays.
    EXPECT_FALSE(resources().loadResourceFile(path, false, false));
    EXPECT_EQ(resources().getSpriteData("a")->kind, SpriteKind::List);
    // The last flag forces a second reading, and the new record takes the place of the old one
    // under the same id.
    EXPECT_TRUE(resources().loadResourceFile(path, false, false, true));
    EXPECT_EQ(resources().getSpriteData("a")->kind, SpriteKind::Frame);
}

TEST_F(ResourceLists, AListOutsideTheAssetsNamesFilesUnderTheRootPath) {
    // The root path is put in front of the file names while the list is read, so it has to be set
    // first.
    resources().setRootPath("/mods");
    const std::string path = writeFile("mod.xml", R"(<resource for_tile="true">
        <sprite id="tile" texturename="t.png"/><sound id="hit" name="h.wav"/></resource>)");
    ASSERT_TRUE(resources().loadResourceFile(path, false, false));
    EXPECT_EQ(record<hxResourceSpriteData>("tile").textureFile, "/mods/t.png");
    // The attribute stands on the root element and is passed on to the sprites in it.
    EXPECT_TRUE(record<hxResourceSpriteData>("tile").forTile);
    EXPECT_EQ(resources().getSoundData("hit").path, "/mods/h.wav");
}

TEST_F(ResourceLists, ABrokenListLogsAnErrorAndStillCountsAsLoaded) {
    // The files are missing, empty, cut off inside a tag, left without the closing root tag, and
    // closed in the wrong order.
    for (const std::string& path : {env.storage.pathOf("missing.xml"), writeFile("empty.xml", ""),
                                    writeFile("cut.xml", "<resource><sprite id='x'/><sprite id='y"),
                                    writeFile("unclosed.xml", "<resource><sprite id='x'/>"),
                                    writeFile("crossed.xml", "<resource><spritelist id='x'></resource>")}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(resources().loadResourceFile(path, false, false));
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("TiXml fail")));
        // The second attempt must not read the file again; another error would show up in the next
        // round's check.
        EXPECT_FALSE(resources().loadResourceFile(path, false, false));
        // Even a sprite that was complete before the break is not registered: a broken list adds
        // nothing.
        EXPECT_EQ(resources().getSpriteData("x"), nullptr);
    }
}

TEST_F(ResourceLists, KeysAreTimedByTheFrameSequenceOrByThemselves) {
    declare(R"(<anisprite id="sequence" framesize="3" fps="10" framesequence="2/ 3 /5" endframe="9">
                   <anidata frame="7"/><anidata/><anidata/></anisprite>
               <anisprite id="timed" endframe="2" repeatframe="1,1"><anidata/><anidata frame="0.5"/></anisprite>)");

    // The sequence gives lengths of 2, 3 and 5 frames at 10 per second, so the keys start at 0,
    // 0.2 and 0.5 and the end is at 1. It overrides both the key's own frame and the endframe
    // attribute.
    EXPECT_THAT(ofKeys("sequence", &hxAniData::time), ElementsAre(0, FloatEq(0.2f), FloatEq(0.5f)));
    EXPECT_FLOAT_EQ(record<hxResourceAniSpriteData>("sequence").endFrame, 1);
    EXPECT_EQ(record<hxResourceAniSpriteData>("sequence").repeatFrame, (Vec2{0, 2}));
    EXPECT_THAT(ofKeys("timed", &hxAniData::time), ElementsAre(0, 0.5f));
    EXPECT_EQ(record<hxResourceAniSpriteData>("timed").repeatFrame, (Vec2{0, 2}));

    declare(R"(<anisprite id="short" framesize="3" fps="1" framesequence="2"><anidata/><anidata/><anidata/></anisprite>
               <anisprite id="no_fps" framesize="1" fps="0" framesequence="2"><anidata/></anisprite>)");
    // One length is given for three keys. The missing ones count as one frame each, so at 1 fps
    // the keys fall on 0, 2 and 3.
    EXPECT_THAT(takeErrors(), ElementsAre("anisprite short framesize=3 but framesquence size=1", HasSubstr("no_fps")));
    EXPECT_THAT(ofKeys("short", &hxAniData::time), ElementsAre(0, 2, 3));
}

TEST_F(ResourceLists, KeysBetweenTargetsAreSpreadEvenly) {
    // Only linerPos sets a target. The first four steps each cover a quarter of the way to (40,
    // 0), which also overrides the pos of the second key. The next two climb to (40, 20), and the
    // key after the last target keeps its own pos.
    declare(R"(<anisprite id="path"><anidata/><anidata pos="99,99"/><anidata/><anidata/><anidata linerPos="40,0"/>
                   <anidata/><anidata linerPos="40,20"/><anidata pos="1,2"/></anisprite>)");
    EXPECT_THAT(ofKeys("path", &hxAniData::position), ElementsAre(Vec2{0, 0}, Vec2{10, 0}, Vec2{20, 0}, Vec2{30, 0},
                                                                  Vec2{40, 0}, Vec2{40, 10}, Vec2{40, 20}, Vec2{1, 2}));
}

TEST_F(ResourceLists, PreloadingReachesNestedSpritesAndAllowsLaterOnes) {
    auto& cache = platform::TextureCache::instance();
    declare(R"(<spriteframe id="frame"><sprite id="b"/></spriteframe>)");
    // "later" is named before it is declared, which must not stop the preloading of the rest.
    declare(R"(<anisprite id="ani"><anidata sprite="a"/><anidata sprite="later"/><anidata sprite="frame"/></anisprite>
               <spritelist id="later"/>)",
            /*preload=*/true);
    EXPECT_TRUE(cache.contains("a.png"));
    // The texture of "b" is reached through the frame that contains it, although that frame was
    // declared without preloading.
    EXPECT_TRUE(cache.contains("b.png"));
    EXPECT_FALSE(cache.contains("c.png"));

    // Clearing follows the same path as loading, so the nested texture goes too.
    sprites().clearGxSpriteTexture("ani");
    EXPECT_FALSE(cache.contains("a.png"));
    EXPECT_FALSE(cache.contains("b.png"));
}

}  // namespace
