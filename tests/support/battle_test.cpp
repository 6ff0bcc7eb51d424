/*
 * Builds a small battle out of files it generates itself: pictures, a sprite list, a map and an
 * object sheet go into the test package and are loaded through the game's own managers. The
 * constructor does this before it starts a stage, and tests then place units and step frames.
 * m_units is the source of the object sheet, so a changed unit means writing and loading the whole
 * sheet again. Frames and the wall clock advance together, which keeps timers based on either in
 * step.
 */
#include "support/battle_test.h"

#include <cmath>
#include <filesystem>
#include <set>

#include "battle/skills/touch_weapon.h"
#include "data/env_data_manager.h"
#include "data/game_object_manager.h"
#include "engine/lib.h"
#include "engine/resources/resource_manager.h"
#include "platform/render/image.h"
#include "platform/render/texture_cache.h"
#include "support/sheet_fixture.h"

using namespace platform;

namespace {

constexpr int kMapColumns = 14;
constexpr int kMapRows = 40;
constexpr int kLastEffect = 110;
constexpr float kFieldLineOnScreen = 600;

void writePicture(const TestEnvironment& env, const std::string& name, int width, int height) {
    const std::filesystem::path path = env.package.pathOf("res/" + name);
    std::filesystem::create_directories(path.parent_path());
    Image picture(width, height);
    std::fill_n(picture.data(), width * height, Color4B{255, 255, 255, 255});
    picture.savePng(path);
}

// Four equal pictures of one frame each at 10 frames a second make 0.4 s. The number of keys,
// framesize and framesequence have to agree.
std::string animation(const std::string& id, const std::string& frame, bool loop) {
    const std::string key = "<anidata sprite='" + frame + "'/>";
    return "<anisprite id='" + id + "' isloop='" + (loop ? "true" : "false") +
           "' framesize='4' fps='10' framesequence='1/1/1/1'>" + key + key + key + key + "</anisprite>";
}

// Every figure shares the "figure_..." animations, whatever its id. The collision box is 40 x 60
// with its origin at the middle of the foot, matching the picture and the anchor of "body".
std::string figure(const std::string& id) {
    std::string list = "<spritelist id='" + id + "' default='wait' collision_rect='-20,-60,20,0'>";
    for (const std::string state : {"wait", "run", "attack", "death"}) {
        list += "<listdata id='" + state + "' sprite='figure_" + state + "'/>";
    }
    return list + "</spritelist>";
}

}  // namespace

// The order matters: startStage needs the sprites, map and unit records, and it ends in timers(),
// which dereferences the game progress that the hub has to have by then.
BattleTest::BattleTest() {
    writeSprites();
    writeMap();
    defineStockUnits();

    hxSave* save = hxSave::getInstance();
    save->initSaveData();
    save->setUseBgm(false);
    save->setUseSound(false);
    save->resetLastSaveGameMs();
    // Or else the first frame would look at the dungeons' play counts, and save.
    hxGameProgress::g_lastCheckDungeonResetTime = hxLib::getTimeSec();
    player().zombieUpgradeData[0].isOpened = false;

    stageData.index = 2;
    stageData.stageType = StageType::Normal;
    stageData.mapFile = "field";
    // Makes mapWidth + HUMAN_SPAWN_LEFT_GAP equal 13 whatever the gap is; 13 tiles of 48 put the
    // humans' base at x = 624.
    stageData.mapWidth = kMapColumns - HUMAN_SPAWN_LEFT_GAP - 1;
    stageData.background = stageData.backcolorId = "shot";
    stageData.tileSet = "tile_1";
    stageData.humanBase = "human_base";
    stageData.humanBaseLevel = 1;
    stageData.humanMaxSpawnSize = 20;
    stageData.humanSpawnTimePercent = 100;
    stageData.populationPerHuman = 1000;

    hub.initGameProgress(&scene());
    startStage();
}

// The scene goes before the hub, which its nodes use as they die.
BattleTest::~BattleTest() {
    // The base class resets the director too, but its destructor runs only after hub, a member of
    // this class, is gone.
    Director::get().reset();
    // The cache outlives the fixture, and the next one writes its pictures under the same names.
    TextureCache::instance().clear();
}

void BattleTest::writeSprites() {
    writePicture(env, "figure.png", 40, 60);
    writePicture(env, "shot.png", 10, 10);

    std::string elements = "<sprite id='body' texturename='figure.png' cx='20' cy='60'/>";
    for (const std::string id : {"shot", "hand_pointer", "ui/ui_148", "ui/ui_149", "ui/ui_241", "ui/ui_242"}) {
        elements += "<sprite id='" + id + "' texturename='shot.png' cx='5' cy='5'/>";
    }
    // Waiting and running loop; attack and death play once and come to an end.
    elements += animation("figure_wait", "body", true) + animation("figure_run", "body", true) +
                animation("figure_attack", "body", false) + animation("figure_death", "body", false);
    elements += figure("figure") + figure("zbuilding_27");
    for (int effect = 0; effect <= kLastEffect; ++effect) {
        elements += animation("effect_" + std::to_string(effect), "shot", false);
    }
    declareSprites(elements);
}

void BattleTest::writeMap() const {
    std::string cells;
    for (int cell = 0; cell < kMapColumns * kMapRows; ++cell) {
        // Cells run row by row from the top, so the division gives the row. The lowest
        // BOTTOM_TILE_SIZE + 1 of the 40 rows are ground.
        const bool isGround = cell / kMapColumns >= kMapRows - BOTTOM_TILE_SIZE - 1;
        // Tile 1 is the first of the tile set, and 0 leaves the cell empty.
        cells += std::string(cell == 0 ? "" : ",") + (isGround ? "1" : "0");
    }
    const std::string head = "<map width='" + std::to_string(kMapColumns) + "' height='" + std::to_string(kMapRows) +
                             "' tilewidth='48' tileheight='48'>";
    writePicture(env, "tile/tile_1.png", 192, 96);
    env.writeResource("tile/field.tmx", head +
                                            "<tileset firstgid='1' tilewidth='48' tileheight='48'>"
                                            "<image source='tile_1.png' width='192' height='96'/></tileset>"
                                            "<layer name='base'><data encoding='csv'>" +
                                            cells + "</data></layer></map>");
    env.writeResource("tile/clear.tmx", head + "</map>");
    writeSheet(env, "env_data", "index,file,backcolor_id", "0,clear.tmx,");
    hxEnvDataManager::getInstance()->init();
}

void BattleTest::defineStockUnits() {
    const Cells dummy{{"sprite_id", "figure"},      {"object_type", "npc"},
                      {"move_type", "ground"},      {"health", "100"},
                      {"population", "1"},          {"drop_soul", "1"},
                      {"spawn_time_interval", "2"}, {"dec_spawn_interval_per_level", "1"},
                      {"start_level", "1"},         {"dead_state", "death"},
                      {"ai_type", "noop"}};
    const auto add = [&](const std::string& id, Cells cells) {
        // insert skips columns that are already there, so a unit's own cells win over those of the
        // dummy.
        cells.insert(dummy.begin(), dummy.end());
        m_units[id] = cells;
    };

    add("dummy", {});
    for (const std::string id : {"zombie_1", "zombie_2", "human_1"}) {
        add(id, {{"ai_type", "normal"},
                 {"move_speed", "60"},
                 {"attack_type", "npc;building"},
                 {"skill_type", "melee"},
                 {"damage", "10"},
                 {"attack_speed", "1"},
                 {"attack_frame", "2"},
                 {"skill_range", "20"},
                 {"damage_range", "30"},
                 {"damage_target_count", "1"},
                 {"firepos_x", "30"},
                 {"firepos_y", "-30"}});
    }
    for (const std::string id : {"zbuilding_27", "human_base"}) {
        add(id, {{"object_type", "building"}, {"health", "1000"}, {"population", "0"}, {"drop_soul", "0"}});
    }

    // Indexed by the value of MainUpgrade, so the order has to follow that enumeration. The sheet
    // carries these values in the population column.
    constexpr std::array<int, kMainUpgradeCount> kUpgradeValues{1000, 20, 10, 0, 50, 100, 100, 100, 0, 0};
    for (const MainUpgrade upgrade : kMainUpgrades) {
        add(getMainUpgradeId(upgrade), {{"population", std::to_string(kUpgradeValues[static_cast<int>(upgrade)])}});
    }
    loadObjectSheet();
}

void BattleTest::defineUnit(const std::string& id, const Cells& cells) {
    // try_emplace leaves an existing row alone and returns it; only a new id gets the copy of
    // "dummy".
    Cells& row = m_units.try_emplace(id, m_units.at("dummy")).first->second;
    for (const auto& [column, text] : cells) {
        row[column] = text;
    }
    loadObjectSheet();
}

void BattleTest::loadObjectSheet() const {
    // The union of the columns of all units. The set is sorted, so the header and every row list
    // them in the same order.
    std::set<std::string> columns;
    for (const auto& [id, cells] : m_units) {
        for (const auto& [column, text] : cells) {
            columns.insert(column);
        }
    }

    // The first column is what every column left out reads, so it stays empty.
    std::string header = "unused,id";
    for (const std::string& column : columns) {
        header += "," + column;
    }
    std::string rows;
    for (const auto& [id, cells] : m_units) {
        // The leading comma leaves the "unused" cell empty: the dummy's row starts ",dummy,noop".
        // The line break goes between rows only.
        rows += (rows.empty() ? "," : "\n,") + id;
        for (const std::string& column : columns) {
            rows += "," + (cells.contains(column) ? cells.at(column) : "");
        }
    }
    writeSheet(env, "object", header, rows);
    hxGameObjectManager::getInstance()->init();
}

void BattleTest::declareSprites(const std::string& elements) {
    // Replaces the list written before under the same name, hence the forced load below. A call
    // has to name everything it wants in that file.
    env.writeResource("list.xml", "<resource>" + elements + "</resource>");
    ASSERT_TRUE(hxResourceManager::getInstance()->loadResourceFile("list.xml", false, true, /*force=*/true));
}

hxGameObjectData BattleTest::record(const std::string& id) {
    return hxGameObjectManager::getInstance()->getGameObjectData(id);
}

void BattleTest::startStage() {
    removeMap();
    player().gamePlayStatistics.initForStartStage();

    auto* field = add<hxGameMap>(scene());
    field->initGameMap(stageData);
    field->initStageProgress(stageData);
    // The map is scaled about its position, so the field line is scaled before it is subtracted;
    // it then lies at 600 on the screen at any scale.
    field->setPosition(0, kFieldLineOnScreen - getFieldPosInMap() * field->getScale());
    field->setMoveMapOption(hxWindowMap::kMoveHorizontally);
    timers().startStage();
}

void BattleTest::removeMap() {
    // The first stage has no map to remove.
    if (!hub.getCurrentGameMap()) return;
    map().removeFromParent();
    // What was made in this frame is let go only at its end.
    step(1, 0);
}

hxDefaultObject* BattleTest::place(const hxGameObjectData& record, Faction faction, float x, float height) {
    return stage().createNpc(record, 1, 1, faction, {x, getFieldPosInMap() + height}, false);
}

hxDefaultObject* BattleTest::place(const std::string& id, Faction faction, float x, float height) {
    return place(record(id), faction, x, height);
}

void BattleTest::kill(hxDefaultObject* unit) {
    unit->setMessage(hxMessage(COMMAND_DEAD));
}

void BattleTest::touch(hxTouchWeapon& weapon, const hxDefaultObject& target, float travel) {
    platform::Touch finger;
    // The map turns the target's place into screen units, so travel is not scaled. No move is
    // reported between touching and lifting; the weapon sees the two ends only.
    finger.location = map().getScreenPosByMapPos(target.getPos()) - platform::Vec2{travel, 0};
    weapon.onTouchBegan(finger);
    finger.location.x += travel;
    weapon.onTouchEnded(finger);
}

void BattleTest::run(float seconds) {
    runUntil([] { return false; }, seconds);
}

bool BattleTest::runUntil(const std::function<bool()>& isDone, float seconds) {
    // Rounding keeps an inexact quotient from losing a frame. The condition is looked at before
    // each frame, so one that already holds costs no time.
    for (long frames = std::lround(seconds / kFrame); frames > 0 && !isDone(); --frames) {
        // Three frames take exactly 100 ms.
        env.clock.advanceMs(++m_framesRun % 3 == 0 ? 34 : 33);
        step();
    }
    // Asked once more, since the last frame may have fulfilled it.
    return isDone();
}

UnitList BattleTest::fighters(Faction faction) {
    UnitList units;
    objects().getFactionObjects(faction, units);
    // The faction's list also holds its buildings, such as the base, and units whose death is
    // still playing.
    std::erase_if(units, [](const hxDefaultObject* unit) { return unit->isDead() || !unit->isNpc(); });
    return units;
}
