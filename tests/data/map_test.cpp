/*
 * Loads small tile maps from text and checks the layers, tiles and objects that come out, then
 * resizing, the ids taken from image paths and the handling of bad input. MapTest's load writes
 * the text as town.tmx beside a shared fire.tsx and reads it into an emptied map, so one test can
 * load several times. gridOf then flattens a layer row by row for comparison.
 */
#include <gmock/gmock.h>

#include "data/map/map_data.h"
#include "support/test_environment.h"

using namespace testing;

namespace {

// The first set cuts its 96 by 64 image into two columns and two rows, gids 1 to 4. The second set
// also starts at 4, so both claim that gid. The ground data is one cell short of 3 by 2, and
// 2147483649 is gid 1 with the top bit set, Tiled's mark for a horizontal flip.
constexpr const char* kTown = R"(<map width="3" height="2" tilewidth="48" tileheight="32">
  <tileset firstgid="1" tilewidth="48" tileheight="32" margin="1" spacing="2">
    <image source="tile_grass.png" width="96" height="64"/>
  </tileset>
  <tileset firstgid="4" source="fire.tsx"/>
  <layer name="ground"><data encoding="csv">
1,2,2147483649,
4,5
  </data></layer>
  <layer name="_TEST notes"><data encoding="csv">1</data></layer>
  <objectgroup name="units"><object gid="5" x="12.7" y="40"/><object x="1" y="1"/></objectgroup>
  <layer name="hidden" visible="0"><data encoding="csv">1</data></layer>
  <layer name="deco"><data encoding="base64">AAAA</data></layer>
</map>)";

struct MapTest : Test {
    MapTest() {
        // There is no firstgid here, so the map's own number applies. The image holds two 8 by 8
        // tiles, gids 4 and 5.
        env.writeResource("tile/fire.tsx", R"(<tileset tilewidth="8" tileheight="8">
            <image source="../effect/7/fire.png" width="16" height="8"/></tileset>)");
    }

    bool load(const std::string& text, const std::string& filter = "") {
        env.writeResource("tile/town.tmx", text);
        // Emptying the map also drops its layer orders, so they are set again before each load.
        map = {};
        map.setLayerZOrderMap({{"deco", {77}}});
        return map.loadMapDataFromFile("town.tmx", filter);
    }

    std::vector<int> gridOf(int layerIndex) const {
        const hxMapLayer& layer = map.layers.at(layerIndex);
        std::vector<int> gids;
        for (int y = 0; y < layer.getHeight(); ++y) {
            for (int x = 0; x < layer.getWidth(); ++x) {
                gids.push_back(layer.getTile(x, y));
            }
        }
        return gids;
    }

    TestEnvironment env;
    hxMapData map;
};

TEST_F(MapTest, LayersAndGroupsShareOneRunningIndex) {
    ASSERT_TRUE(load(kTown));
    EXPECT_EQ(map.pixelWidth, 144);
    ASSERT_EQ(map.layers.size(), 2u);
    EXPECT_EQ(map.layers[0].zOrder, 10000);
    // deco is the fifth layer or group but has index 3, so one before it takes no number. The
    // units object carries 2, which fits the hidden layer as the one passed over.
    EXPECT_EQ(map.layers[1].index, 3);
    EXPECT_EQ(map.layers[1].zOrder, 77);
    EXPECT_FALSE(map.layers[1].isInited());

    ASSERT_TRUE(load(kTown, "deco"));
    EXPECT_THAT(map.layers, ElementsAre(Field(&hxMapLayer::index, 3)));
    // The filter picks tile layers and leaves object groups alone. x is cut from 12.7 to 12, and
    // the object without a gid is dropped.
    EXPECT_THAT(map.objectLayers.at(0).objects, ElementsAre(hxMapObject{5, 12, 40, 2}));
    EXPECT_THAT(env.log.errors(), IsEmpty());
}

TEST_F(MapTest, CellsHoldTheirTiles) {
    ASSERT_TRUE(load(kTown));
    const int flipped = static_cast<int>(0x80000001u);
    EXPECT_THAT(gridOf(0), ElementsAre(1, 2, flipped, 4, 5, 0));

    const hxMapLayer& ground = map.layers[0];
    // gid 4 is in column 1, row 1: x = 1 + (48 + 2) = 51 and y = 1 + (32 + 2) = 35.
    EXPECT_EQ(ground.getTileSetData(0, 1).getRect(), (platform::Rect{51, 35, 48, 32})) << "the first set keeps gid 4";
    EXPECT_EQ(ground.getTileSetData(1, 1).effectId, "effect_7") << "numbered from the map's firstgid";
    EXPECT_EQ(ground.getTileSetData(2, 0).imageSource, "");
    EXPECT_EQ(ground.getTileSetData(2, 1).imageSource, "");
    // Tiles cut from an effect image are also collected as objects: gid 5 at cell 1, 1 with the
    // z-order of its layer.
    EXPECT_THAT(map.effectObjects, ElementsAre(hxMapObject{5, 1, 1, 10000}));

    // A firstgid inside the .tsx takes precedence over the map's 4.
    env.writeResource("tile/fire.tsx", R"(<tileset firstgid="20" tilewidth="8" tileheight="8">
        <image source="rock.png" width="8" height="8"/></tileset>)");
    ASSERT_TRUE(load(kTown));
    EXPECT_EQ(map.getTileSetData(20).objectId, "rock");
}

TEST_F(MapTest, ResizingRepeatsTheFirstColumnOrKeepsTheCells) {
    ASSERT_TRUE(load(kTown));
    // Shrinking to 2 discards the third column for good, so growing back adds zeros and not the
    // old flipped tile.
    map.resizeWidth(2, false);
    map.resizeWidth(3, false);
    EXPECT_THAT(gridOf(0), ElementsAre(1, 2, 0, 4, 5, 0));

    // With true, each row is filled from its first cell. The deco layer, which had no cells, gets
    // a 4 by 2 grid of zeros, and the pixel width becomes 4 * 48.
    map.resizeWidth(4, true);
    EXPECT_THAT(gridOf(0), ElementsAre(1, 1, 1, 1, 4, 4, 4, 4));
    EXPECT_EQ(map.layers[0].getTileSetData(3, 1).gid, 4);
    EXPECT_THAT(gridOf(1), AllOf(SizeIs(8), Each(0)));
    EXPECT_EQ(map.pixelWidth, 192);
}

TEST_F(MapTest, ImagePathsNameObjectsAndEffects) {
    // Paths with isInvalid set log an error but still count as objects. A tile_ name is plain
    // ground and no object. Of these paths, just the file inside a numbered effect folder has an
    // effect id.
    const struct {
        const char *path, *objectId, *effectId;
        bool isObject, isInvalid;
    } cases[] = {
        {"../effect/7/fire.png", "effect_7", "effect_7", true, false},
        {"../effect/7.png", "effect_7", "", true, false},
        {"../background/hill.png", "background/hill", "", true, false},
        {"tile_grass.png", "tile_grass", "", false, false},
        {"a.png", "a", "", true, false},
        {"x.p", "", "", true, true},
        {"../rock.png", "../rock", "", true, true},
        {"art/big/rock.png", "art/big/rock", "", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // A fresh log for each case keeps an earlier error from counting against a later path.
        const CapturedLog log;
        bool isObject = false;
        bool isEffect = false;
        EXPECT_EQ(hxMapData::getObjectIdByImageSource(c.path, isObject), c.objectId);
        EXPECT_EQ(hxMapData::getEffectIdByImageSource(c.path, isEffect), c.effectId);
        EXPECT_EQ(isObject, c.isObject);
        EXPECT_EQ(isEffect, *c.effectId != '\0');
        EXPECT_EQ(!log.errors().empty(), c.isInvalid);
    }
}

TEST_F(MapTest, UnreadableMapsAreRefused) {
    EXPECT_FALSE(map.loadMapDataFromFile("absent.tmx"));
    EXPECT_THAT(env.log.errors(), ElementsAre("hxStageCreator::loadMapDataFromFile absent.tmx fail"));
    EXPECT_FALSE(load(std::string(kTown).substr(0, 200)));
    EXPECT_EQ(env.log.errors().back(), "hxStageCreator::loadMapDataFromFile town.tmx parse fail");
    EXPECT_FALSE(load("<tileset/>"));
    // There is no layer here, so the size alone must cause the refusal: 2000000000 * 9 cells
    // overflow an int.
    EXPECT_FALSE(load(R"(<map width="2000000000" height="9" tilewidth="48"/>)"));
}

TEST_F(MapTest, NonsenseInsideAMapAddsNothing) {
    env.writeResource("tile/loop.tsx", R"(<tileset source="loop.tsx"/>)");
    // A set that names itself could be followed without end, a zero tile width would divide by
    // zero, and 99999 by 99999 one-pixel tiles would be nearly ten billion entries. Such parts are
    // skipped and the load still succeeds. The map gives no width, so its grids are empty.
    ASSERT_TRUE(load(R"(<map height="2">
        <tileset source="absent.tsx"/><tileset source="loop.tsx"/>
        <tileset tilewidth="0" tileheight="8"><image source="a.png" width="8" height="8"/></tileset>
        <tileset tilewidth="1" tileheight="1"><image source="a.png" width="99999" height="99999"/></tileset>
        <layer><data encoding="csv"/></layer><layer/></map>)"));
    EXPECT_THAT(map.tiles, IsEmpty());
    EXPECT_THAT(gridOf(0), IsEmpty());
    EXPECT_THAT(gridOf(1), IsEmpty());
}

}  // namespace
