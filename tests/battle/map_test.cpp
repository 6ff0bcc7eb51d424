/*
 * Covers the battle map from its tile files to what is seen on it: size, weather, tile meshes,
 * screen limits, zoom and moving ornaments. Tests write their own maps and sheets into the test
 * environment, or change stageData, and then call startStage to build the map anew. Changes to
 * either have to come before that call. Positions are in pixels, with tiles of 48 and y growing
 * upwards.
 */
#include "battle/map/tmx_map_creator.h"
#include "battle/map/tmx_map_layer_tile.h"
#include "data/env_data_manager.h"
#include "engine/sprites/gx_sprite.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"
#include "support/battle_test.h"
#include "support/sheet_fixture.h"

using namespace platform;
using namespace testing;

namespace {

class BattleMapTest : public BattleTest {
protected:
    // Tiles 1 to 8 are ground; tile 9 stands for the object "prop".
    void writeTileMap(const std::string& name, int width, int height, const std::string& cells) {
        // The ground image of 192 by 96 holds four tiles across and two down, hence the ids 1 to 8
        // and a second set that starts at 9.
        env.writeResource("tile/" + name, "<map width='" + std::to_string(width) + "' height='" +
                                              std::to_string(height) + R"(' tilewidth='48' tileheight='48'>
            <tileset firstgid='1' tilewidth='48' tileheight='48'>
                <image source='tile_1.png' width='192' height='96'/></tileset>
            <tileset firstgid='9' tilewidth='48' tileheight='48'>
                <image source='prop.png' width='48' height='48'/></tileset>
            <layer name='env'><data encoding='csv'>)" +
                                              cells + "</data></layer></map>");
    }

    hxMapData loadTileMap(int width, int height, const std::string& cells) {
        writeTileMap("own.tmx", width, height, cells);
        hxMapData data;
        EXPECT_TRUE(data.loadMapDataFromFile("own.tmx"));
        return data;
    }

    template <class T>
    static std::vector<T*> childrenOf(const Node& parent) {
        // Looks at direct children only, and a child of a derived class counts as a match.
        std::vector<T*> found;
        for (Node* child : parent.getChildren()) {
            if (auto* match = dynamic_cast<T*>(child)) found.push_back(match);
        }
        return found;
    }

    hxDefaultObject* placeOrnament(const std::string& aiType, float height, const std::string& parameters = "") {
        // The speed of 100 is shared by all these ornaments, and the rain tests below depend on
        // it.
        defineUnit("prop", {{"object_type", "ornament"},
                            {"move_type", ""},
                            {"move_speed", "100"},
                            {"ai_type", aiType},
                            {"ai_param2", parameters}});
        return place("prop", kAnyFaction, 300, height);
    }
};

TEST_F(BattleMapTest, ARegionStretchesItsMapAndADungeonDoesNot) {
    stageData.mapWidth = 20;
    startStage();
    EXPECT_EQ(map().getMapData().pixelWidth, 26 * 48);
    // Column 25 is the last of the 26, so the added columns are filled with ground too.
    EXPECT_EQ(map().getMapData().layers[0].getTile(25, 39), 1);
    EXPECT_EQ(stage().getBase(Faction::Human)->getPos(), (Vec2{25 * 48, 1248}));

    stageData.isDungeon = true;
    startStage();
    // Still 14 tiles, although mapWidth remains 20 from the first half.
    EXPECT_EQ(map().getMapData().pixelWidth, 14 * 48);
}

TEST_F(BattleMapTest, TheWeatherIsCutAndCentredAndItsObjectTilesComeAlive) {
    defineUnit("prop", {{"object_type", "ornament"}, {"ai_type", ""}});
    std::string cells = "9";
    // Starts at 1 because the prop of column 0 is already in the string.
    for (int column = 1; column < 50; ++column) {
        cells += column == 30 ? ",9" : ",0";
    }
    writeTileMap("wide.tmx", 50, 1, cells);
    writeSheet(env, "env_data", "index,file,backcolor_id", "5,wide.tmx,body");
    // The sheet has to be written before init reads it, and the row chosen through bgEnv before
    // the stage starts.
    hxEnvDataManager::getInstance()->init();
    stageData.bgEnv = 5;
    startStage();

    std::vector<Vec2> props;
    for (const hxDefaultObject* object : childrenOf<hxDefaultObject>(map())) {
        if (object->isOrnament()) props.push_back(object->getPos());
    }
    // The prop of column 30 has been cut off. That of column 0 lands at -6, as it does when 26
    // columns are centred on 14: (14 - 26) / 2.
    EXPECT_THAT(props, ElementsAre(Vec2{-6 * 48, 0}));
    EXPECT_EQ(map().getMapData().backcolor, "body");
}

TEST_F(BattleMapTest, ADrawnRainIsTheLandsOwn) {
    writeSheet(env, "env_data", "index,file,backcolor_id",
               "0,clear.tmx,effect_0\n1,clear.tmx,effect_1\n2,clear.tmx,effect_2\n3,clear.tmx,effect_3\n"
               "4,clear.tmx,effect_4");
    hxEnvDataManager::getInstance()->init();
    // All the weight is on the third type, so the draw that a bgEnv of -1 leads to has one
    // possible outcome. The five rows share a map and differ in backcolor, which thus tells which
    // row was taken.
    player().planetEnvData.envTypeRatio = {0, 0, 1};
    stageData.bgEnv = -1;
    for (const auto& [tileSet, sky] : Cells{{"tile_1", "effect_3"},
                                            {"tile_3", "effect_0"},
                                            {"tile_7", "effect_4"},
                                            {"tile_8", "effect_1"},
                                            {"tile_9", "effect_2"}}) {
        stageData.tileSet = tileSet;
        startStage();
        EXPECT_EQ(map().getMapData().backcolor, sky) << tileSet;
    }
}

TEST_F(BattleMapTest, ALayerIsOneMeshListedRowByRow) {
    auto* layer = add<hxTmxMapLayerTile>(scene());
    layer->initLayer(loadTileMap(3, 2, "1,0,6,3,77,0"), 0, true);
    Renderer renderer;
    renderer.beginFrame({640, 960});
    layer->visit(renderer, {});
    renderer.endFrame();
    EXPECT_EQ(renderer.getDrawCalls(), 1);

    const auto& indices = layer->getMesh().getIndices();
    // Four cells are filled, counting the unknown tile 77, and each quad takes six indices.
    ASSERT_THAT(indices, SizeIs(24));
    // Quads are stored column by column, as tiles 1, 3, 77 and 6, but indexed row by row from the
    // top, as 1, 6, 3 and 77. With four vertices per quad that gives the starts 0, 12, 4 and 8.
    EXPECT_THAT((std::array{indices[0], indices[6], indices[12], indices[18]}), ElementsAre(0, 12, 4, 8));

    const auto& quads = layer->getMesh().getQuads();
    const auto& [bottomLeft, topLeft, bottomRight, topRight] = quads[3];
    EXPECT_EQ((Rect{bottomLeft.x, bottomLeft.y, topRight.x, topRight.y}), (Rect{96, 48, 144, 96}));
    // Tile 6 is the second tile of the second row in the image, from 48 to 96 both ways. The
    // corners are drawn in by half a pixel, to 48.5 and 95.5.
    EXPECT_FLOAT_EQ(topLeft.u, 48.5f / 192);
    EXPECT_FLOAT_EQ(topLeft.v, 48.5f / 96);
    EXPECT_FLOAT_EQ(bottomRight.u, 95.5f / 192);
    EXPECT_FLOAT_EQ(bottomRight.v, 95.5f / 96);

    // No tile set knows tile 77.
    EXPECT_EQ(quads[2].front().x, quads[2].back().x);
    EXPECT_EQ(quads[2].back().u, 0);
}

TEST_F(BattleMapTest, TilesBuiltAsSpritesCanWave) {
    hxMapData data = loadTileMap(2, 1, "0,2");
    // The name is what selects the waving, so it must be set before the layer is created.
    data.layers[0].name = "wave";
    Node* holder = add(scene());
    hxTmxMapCreator::createLayer(data, data.layers[0], holder);
    // Cell 0 is empty and gets no sprite, so the one child is the tile of column 1. It starts at
    // the top of its swing, 3 above its row, and is close to the bottom 0.8 seconds later.
    ASSERT_THAT(holder->getChildren(), SizeIs(1));
    EXPECT_EQ(holder->getChildren()[0]->getPosition(), (Vec2{48, 3}));
    run(0.8f);
    EXPECT_NEAR(holder->getChildren()[0]->getPositionY(), -3, 0.5);
}

TEST_F(BattleMapTest, OnlyTheSidesAndTheTopAreOutOfScreen) {
    // Bodies may stand somewhat past the edge before they count as gone: on a map 672 wide, 78
    // beyond is still in and 98 beyond is out.
    EXPECT_FALSE(map().isOutOfScreen(place("dummy", Faction::Human, 750)));
    EXPECT_TRUE(map().isOutOfScreen(place("dummy", Faction::Human, 770)));
    EXPECT_TRUE(map().isOutOfScreen(place("dummy", Faction::Human, -130)));
    EXPECT_TRUE(map().isOutOfScreen(place("dummy", Faction::Human, 300, 470)));
    EXPECT_FALSE(map().isOutOfScreen(place("dummy", Faction::Human, 300, -1000)));
}

TEST_F(BattleMapTest, ZoomingOutLeavesTheFieldLineWhereItIs) {
    stageData.mapWidth = 40;
    startStage();
    // The pointer is at a height of 800 and the field line at 600, so a zoom about the pointer
    // would move the line. The turn is large enough to reach the smallest scale.
    Director::get().input().wheelTurned({320, 800}, -20);
    EXPECT_EQ(map().getScale(), 0.5f);
    EXPECT_NEAR(map().getScreenPosByMapPos({0, getFieldPosInMap()}).y, 600, 0.01);
}

TEST_F(BattleMapTest, ABirdCrossesTheSkyAndTurnsBeyondItsEnds) {
    const hxDefaultObject* bird = placeOrnament("ac_bird", 200);
    EXPECT_TRUE(runUntil([&] { return bird->getPos().x > 672 + 100; }, 200));
    EXPECT_TRUE(runUntil([&] { return bird->getPos().x < 0; }, 200));
    // runUntil stops as soon as the bird passes 0, when it is still flying left, so the unflipped
    // sprite is the one that faces left.
    EXPECT_FALSE(bird->getSprite()->isFlippedX());
    EXPECT_EQ(bird->getPos().y, getFieldPosInMap() + 200);
}

TEST_F(BattleMapTest, ABalloonBobsAboutItsHome) {
    const hxDefaultObject* balloon = placeOrnament("ac_ballon", 0);
    float lowest = 0;
    float highest = 0;
    for (int frame = 0; frame < 3000; ++frame) {
        step();
        lowest = std::min(lowest, balloon->getPos().y - getFieldPosInMap());
        highest = std::max(highest, balloon->getPos().y - getFieldPosInMap());
    }
    // Home is 0 here, so the two ranges ask for a swing of at least 6 and less than 11 to either
    // side.
    EXPECT_THAT(highest, AllOf(Ge(6), Lt(11)));
    EXPECT_THAT(lowest, AllOf(Le(-6), Gt(-11)));
}

TEST_F(BattleMapTest, RainFallsInShowersAndEndsOnTheGround) {
    hxDefaultObject* cloud = placeOrnament("ac_rain", 0, "3;3;5;5;1;1;9;9");
    cloud->setCanAction(false);
    const auto drops = [] {
        auto sprites = childrenOf<hxGxSprite>(map());
        // The map has other sprites among its children, so the drops are told apart by their
        // sprite's name.
        std::erase_if(sprites, [](const hxGxSprite* sprite) { return sprite->getSpriteName() != "figure_attack"; });
        return sprites;
    };

    run(5.5f);
    EXPECT_THAT(drops(), SizeIs(3));
    // With action switched off the cloud does not drift, yet its rain has fallen all the same.
    EXPECT_EQ(cloud->getPos().x, 300);
    // Nine tiles would take them over four seconds.
    run(1);
    // Nine tiles are 432 pixels, or 4.3 seconds at the speed of 100. Drops that are gone after one
    // second were therefore ended by the ground and not by that distance.
    EXPECT_THAT(drops(), IsEmpty());
}

TEST_F(BattleMapTest, ARainCloudDriftsAtItsOwnPaceHoweverFastItsRainFalls) {
    const hxDefaultObject* cloud = placeOrnament("ac_rain", 0);
    run(10);
    // From 8 to 12 points a second, far from either end.
    EXPECT_THAT(std::abs(cloud->getPos().x - 300), AllOf(Ge(79.9f), Le(120.1f)));
}

}  // namespace
