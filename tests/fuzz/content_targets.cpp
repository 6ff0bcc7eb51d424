

/*
 * Feeds content files to the game's own readers: sheets, resource lists and tile maps. Each target
 * writes its input into the environment's copy of the package, lets the usual loader read it, and
 * then uses what was accepted, by building sprites, drawing or starting a stage. Seeds come from
 * the packed content or are small handwritten files. A refused input simply ends the run, since
 * only a crash, an abort or a sanitizer report counts as failure.
 */
#include <algorithm>
#include <filesystem>

#include "battle/map/tmx_map_creator.h"
#include "data/effect_manager.h"
#include "data/env_data_manager.h"
#include "data/game_object_manager.h"
#include "data/item_data_manager.h"
#include "data/map/map_data.h"
#include "data/sheet_file.h"
#include "data/stage_manager.h"
#include "data/string_manager.h"
#include "engine/engine_root.h"
#include "engine/resources/resource_manager.h"
#include "engine/sprites/sprite_manager.h"
#include "flow/achievement_manager.h"
#include "flow/game.h"
#include "fuzz/game_target.h"
#include "fuzz/targets.h"
#include "progress/shop/shop.h"

using namespace platform;

namespace {

// Looks only at the folder itself, not below it, and returns the texts in whatever order the file
// system lists them. The extension includes its dot, as in ".tmx". A missing folder makes the
// iterator throw.
std::vector<std::string> readFiles(const TempFolder& package, const std::string& folder, const char* extension) {
    std::vector<std::string> texts;
    for (const auto& entry : std::filesystem::directory_iterator(package.pathOf(folder))) {
        if (entry.path().extension() == extension) texts.push_back(package.read(folder / entry.path().filename()));
    }
    return texts;
}

// The first line of an input names the sheet that the rest stands for.
class SheetTarget : public FuzzTarget {
public:
    SheetTarget() { m_game.step(); }

    std::vector<std::string> seeds() override {
        std::vector<std::string> seeds;
        for (const Sheet& sheet : kSheets) {
            const SheetLines lines = loadSheet(sheet.name, sheet.header);
            // The step spreads at most twelve seeds over a sheet. With 100 rows it is 100 / 12 + 1
            // = 9, giving rows 0, 9 and so on up to 99. The added 1 keeps the step above zero for
            // sheets of fewer than twelve rows, which then give one seed for each row.
            for (std::size_t row = 0; row < lines.rows.size(); row += lines.rows.size() / kSeedsPerSheet + 1) {
                seeds.push_back(std::string(sheet.name) + '\n' + lines.header + "\nBEGIN\n" + lines.rows.front() +
                                '\n' + lines.rows[row] + "\nEND\n");
            }
        }
        return seeds;
    }

    void run(const std::string& input) override {
        // The raw bytes go through the decoder before the name is looked up, so an input that
        // names no known sheet still tests it. The result is of no interest.
        decodeSheet(input);
        const std::string name = input.substr(0, input.find('\n'));
        const auto* sheet = std::ranges::find(kSheets, name, &Sheet::name);
        if (sheet == std::end(kSheets)) return;
        // An input without a line end is all name: for "shop" the text would start at 5 in a
        // string of 4, and substr would throw. The smaller of the two gives an empty sheet
        // instead.
        env.writeResource(getSheetPath(name), encodeSheet(input.substr(std::min(input.size(), name.size() + 1))));
        sheet->read();
    }

private:
    // Ties a sheet's name to the manager that reads it. The readers are lambdas without captures,
    // so the table can be constexpr, and each manager is fetched only when its sheet is read.
    struct Sheet {
        std::string_view name;
        SheetHeader header;
        void (*read)();
    };

    static constexpr std::size_t kSeedsPerSheet = 12;
    static constexpr Sheet kSheets[] = {
        {"string", SheetHeader::Absent, [] { hxStringManager::getInstance()->init(); }},
        {"achievement", SheetHeader::Absent, [] { hxAchievementManager::getInstance()->init(); }},
        {"effect", SheetHeader::Present, [] { hxEffectManager::getInstance()->init(true); }},
        {"object", SheetHeader::Present, [] { hxGameObjectManager::getInstance()->init(); }},
        {"stage", SheetHeader::Present, [] { hxStageManager::getInstance()->init(); }},
        {"item", SheetHeader::Present, [] { hxItemDataManager::getInstance()->init(); }},
        {"env_data", SheetHeader::Present, [] { hxEnvDataManager::getInstance()->init(); }},
        {"shop", SheetHeader::Present, [] { hxShop::getInstance()->init(); }},
    };

    // Uses the environment of the base class, which is made before this member and destroyed after
    // it.
    GameDriver m_game{env.clock, {env.storage.path(), env.package.path()}};
};

// Every sprite that a list declares is built and animated.
class ResourceListTarget : public FuzzTarget {
public:
    ResourceListTarget() {
        // Each input adds its sprites to the running scene, so one has to be in place before the
        // first run.
        Director::get().replaceScene(create<Scene>());
        Director::get().stepFrame(0);
    }
    // This body runs before m_root and the environment are destroyed, so the director lets go
    // while both still exist.
    ~ResourceListTarget() override { Director::get().reset(); }

    std::vector<std::string> seeds() override {
        std::vector<std::string> seeds;
        for (
            const char* elements : {
                R"(<font id="f" name="n" size="12" clone="f" scale="1,1"/><sound id="s" path="s" type="wav"/>)",
                R"(<sprite id="b" texturename="icon.png" blend="1" flip_lr="true" flip_ud="true" scale="2,2" rotate="9"
                    collision_rect="0,0,4,4" rect_0="1,1,2,2"/>)",
                R"(<anisprite id="b" isloop="true" framesize="2" fps="10" framesequence="1/2" repeatframe="0,1">
                    <anidata sprite="a" center="1,1"/><anidata sprite="a" linerPos="5,5"/></anisprite>)",
                R"(<anisprite id="b" startframe="0" endframe="1"><anidata frame="0" sprite="a" scale="1,1" pos="0,0"/>
                    <anidata frame="0.5" sprite="a" alpha="0.5" rotate="90"/></anisprite>)",
                R"(<spritelist id="c" default="x"><listdata id="x" sprite="a"/><listdata id="y" sprite="d"/></spritelist>
                    <spriteframe id="d" mainframe="a" scale="1,1"><sprite id="a" pos="1,2" alpha="1"/></spriteframe>)",
            }) {
            // Sprite "a" is declared after the fragment that refers to it, so the reader also
            // meets names that are not known yet. The fragments keep to the ids a to d, the only
            // ones that a run tries to build.
            seeds.push_back(std::string(R"(<resource group="g" for_tile="true">)") + elements +
                            R"(<sprite id="a" texturename="icon.png" sx="1" sy="2" sw="30" sh="40" cx="-1" cy="-1"/>)"
                            "</resource>");
        }
        return seeds;
    }

    void run(const std::string& input) override {
        hxResourceManager& resources = *hxResourceManager::getInstance();
        env.writeResource("fuzz.xml", input);
        if (!resources.loadResourceFile("fuzz.xml", /*preload=*/true, /*fromAssets=*/true, /*force=*/true)) return;

        Scene& scene = *Director::get().getRunningScene();
        for (const char* id : {"a", "b", "c", "d"}) {
            // An input need not declare all four ids, and an id without a sprite is skipped.
            if (hxGxSprite* sprite = hxSpriteManager::getInstance()->makeGxsprite(id)) scene.addChild(sprite);
        }
        // One short frame, then two long ones. The seed with two frames at 10 frames a second
        // takes 0.2 s, so the first step stays inside its first frame and the second passes its
        // end.
        for (const float dt : {0.03f, 0.5f, 10.0f}) {
            Director::get().stepFrame(dt);
            draw(scene);
        }
        // The sprites leave the scene before the data they were built from is cleared, and the
        // next input starts without either.
        scene.removeAllChildren();
        resources.clearSpriteDataMap();
    }

private:
    hxEngineRoot m_root;
};

class TileMapTarget : public GameTarget {
public:
    std::vector<std::string> seeds() override {
        std::vector<std::string> seeds = readFiles(env.package, "res/tile", ".tmx");
        // The first tileset's source is fuzz.tmx, the name under which each input is written, so
        // this map refers to itself and the loader has to cope with the loop.
        seeds.emplace_back(R"(<map width="2" height="1" tilewidth="32" tileheight="32"><tileset source="fuzz.tmx"/>
<tileset firstgid="1" name="t" tilewidth="32" tileheight="32" spacing="1" margin="1">
<image source="../effect/1/a.png" width="64" height="32"/></tileset>
<layer name="wave" width="2" height="1" offsetx="1" offsety="1"><data encoding="csv">1,2</data></layer>
<objectgroup name="o" width="2" height="1"><object gid="1" x="3" y="4" width="5" height="6"/></objectgroup></map>)");
        return seeds;
    }

private:
    static constexpr int kStageColumns = 40;
    // A layer of a real map has a few hundred cells; a sprite for each of a garbled map's could take minutes.
    static constexpr long long kMostSpriteTiles = 4096;

    // A layer works out its quads as it is first drawn, and a tile sprite its corner of the image.
    static void build(const hxMapData& map, bool tileByTile) {
        const Retained<Node> root = create<Node>();
        hxTmxMapCreator::createTmxMap(root.get(), map);
        for (const hxMapLayer& layer : map.layers) {
            // Widened before multiplying, because a garbled map may claim 100'000 by 100'000
            // cells, and that product does not fit an int. A layer over the limit is still built
            // by createTmxMap, just not tile by tile.
            if (tileByTile && static_cast<long long>(layer.getWidth()) * layer.getHeight() <= kMostSpriteTiles)
                hxTmxMapCreator::createLayer(map, layer, root.get());
        }
        draw(*root);
    }

    void play(const std::string& input) override {
        env.writeResource("tile/fuzz.tmx", input);
        hxMapData map;
        if (!map.loadMapDataFromFile("fuzz.tmx")) return;
        build(map, /*tileByTile=*/true);
        // Changes the map in place, so the map's own width has to be built first. The second build
        // covers the columns added or cut by the resize.
        map.resizeWidth(kStageColumns, /*fill=*/true);
        build(map, /*tileByTile=*/false);
        game->step();
        const bool hasPlacedObjects =
            std::ranges::any_of(map.tiles, [](const auto& tile) { return tile.second.isObject; });
        // The stage is only asked for here. GameTarget::run then steps the game until a stage is
        // current, and launches anew if none comes.
        if (hasPlacedObjects) hxGame::getInstance()->startStage(1);
    }
};

}  // namespace

// The target classes stay private to this file, and callers know them only through FuzzTarget.
std::unique_ptr<FuzzTarget> makeSheetTarget() {
    return std::make_unique<SheetTarget>();
}

std::unique_ptr<FuzzTarget> makeResourceListTarget() {
    return std::make_unique<ResourceListTarget>();
}

std::unique_ptr<FuzzTarget> makeTileMapTarget() {
    return std::make_unique<TileMapTarget>();
}
