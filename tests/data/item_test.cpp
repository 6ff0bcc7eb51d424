/*
 * Checks item rules against a small sheet: which ids can be drawn, what upgrades and bonus rolls
 * give, how an icon is put together, how an inventory list is ordered and what worn items do to a
 * unit. ItemTest writes the sheet and then loads it, so the expected values follow from those four
 * rows. OwnedItemTest adds a save, whose inventory the sorting and the unit scaling read although
 * they are handed nothing but ids.
 */
#include <gmock/gmock.h>

#include <set>

#include "data/game_object_manager.h"
#include "data/item_data_manager.h"
#include "data/item_display.h"
#include "engine/resources/resource_manager.h"
#include "engine/sprites/gx_sprite.h"
#include "platform/render/image.h"
#include "platform/render/texture_cache.h"
#include "platform/text/atlas_label.h"
#include "progress/save.h"
#include "support/engine_test.h"
#include "support/sheet_fixture.h"

using namespace testing;

namespace {

enum Item { kSword = 1, kBoots = 2, kRareBoots = 3, kUnlisted = 99 };

struct ItemTest : EngineTest {
    ItemTest() {
        // Item 1 has two rows. Both show in the full list, but draws and bonuses are expected to
        // use the first row's type, grades and values.
        writeSheet(env, "item",
                   ",index,equip_type,icon_id,inner_grade,grade_min,grade_max,zombie_hp,zombie_damage,"
                   "zombie_move_speed,zombie_spawn_interval",
                   ",3,shoes,icon,1,3,5\n,1,weapon,icon,0,1,3,10,-4\n,2,shoes,icon,0,1,2\n,1,cap");
        items.init();
    }
    // The cache is one shared instance that outlives the fixture, so textures would carry over
    // into the next test. This body runs before the base class is torn down.
    ~ItemTest() override { platform::TextureCache::instance().clear(); }

    hxItemDataManager items;
};

struct OwnedItemTest : ItemTest {
    hxItemInventoryData& own(long long uniqueIndex, int itemIndex, int grade = 1, int level = 1) {
        hxItemInventoryData& item = progress.itemInventoryData[uniqueIndex];
        item.uniqueIndex = uniqueIndex;
        item.itemIndex = itemIndex;
        item.itemGrade = grade;
        item.itemLevel = level;
        return item;
    }

    // Must stay above progress, a reference into it that is bound in declaration order.
    hxSave save;
    hxGameProgressData& progress = save.getGameProgressDataRef();
};

TEST_F(ItemTest, DrawsComeFromTheRowsOfAGradeAndType) {
    EXPECT_THAT(items.getItemIdList(), ElementsAre(3, 1, 2, 1));
    // Grade bounds are inclusive: 3 is the top of the sword's 1 to 3 and the bottom of the rare
    // boots' 3 to 5. Filtered lists come in ascending id, unlike the sheet order above.
    EXPECT_THAT(items.getItemIdList(3, EquipType::Any), ElementsAre(kSword, kRareBoots));
    EXPECT_THAT(items.getItemIdList(hxItemDataManager::kAnyGrade, EquipType::Shoes), ElementsAre(kBoots, kRareBoots));
    EXPECT_EQ(items.getRandomItem(1, EquipType::Cap), hxItemDataManager::kNoItem);

    std::set<int> drawn;
    for (int i = 0; i < 100; ++i) {
        drawn.insert(items.getRandomItem(2, EquipType::Any));
    }
    EXPECT_THAT(drawn, ElementsAre(kSword, kBoots));
}

TEST_F(ItemTest, PricesLevelsAndRolls) {
    const hxItemData& sword = items.getItemData(kSword);
    EXPECT_EQ(sword.getUpgradeAsset(5, 4), hxGameResourceData(Asset::Intelligence, 16));
    EXPECT_EQ(sword.getUpgradeAsset(1, 10), hxGameResourceData(Asset::Intelligence, 12));
    EXPECT_FALSE(sword.isMaxLevel(1, 19));
    EXPECT_TRUE(sword.isMaxLevel(1, 20));

    std::set<float> rolls;
    for (int i = 0; i < 500; ++i) {
        // A zombie_hp of 10 rolls within 5 percent, while the negative zombie_damage gives no
        // bonus. The set is sorted, so its ends are the least and greatest roll, and both limits
        // must turn up within 500 tries.
        const hxGameObjectStat stat = sword.getRandomBaseIncZombie();
        rolls.insert(stat[ItemStat::Health]);
        ASSERT_EQ(stat[ItemStat::Damage], 0);
    }
    EXPECT_FLOAT_EQ(*rolls.begin(), 9.5f);
    EXPECT_FLOAT_EQ(*rolls.rbegin(), 10.5f);
}

TEST_F(ItemTest, IconCarriesItsMarksAndSurvivesUnknownIds) {
    platform::Image(96, 96).savePng(env.package.pathOf("res/a.png"));
    env.writeResource("list.xml",
                      "<resource><sprite id='icon' texturename='a.png'/><sprite id='badge' texturename='a.png'/>"
                      "<sprite id='ui/star' texturename='a.png'/><sprite id='ui/ui_228' texturename='a.png'/>"
                      "</resource>");
    ASSERT_TRUE(hxResourceManager::getInstance()->loadResourceFile("list.xml", false, true, true));
    writeSheet(env, "object", "id,equip_button", "zombie_1,badge");
    hxGameObjectManager units;
    units.init();
    // Names a label by its text and any other child by its sprite name. The cast relies on those
    // others being hxGxSprite objects.
    const auto partsOf = [](const hxGxSprite* icon) {
        std::vector<std::string> parts;
        for (const auto& child : icon->getChildren()) {
            const auto* label = dynamic_cast<const platform::AtlasLabel*>(&*child);
            parts.push_back(label ? label->getText() : static_cast<const hxGxSprite&>(*child).getSpriteName());
        }
        return parts;
    };

    // Grade 2 gives two stars, level 12 the label, the flag ui/ui_228, and zombie_1 the badge from
    // its equip_button cell. Without a sheet row or a known unit, stars and level still appear.
    EXPECT_THAT(partsOf(makeItemDataIcon(items.getItemData(kSword), 2, 12, true, "zombie_1")),
                UnorderedElementsAre("12", "badge", "ui/ui_228", "ui/star", "ui/star"));
    EXPECT_THAT(partsOf(makeItemDataIcon(items.getItemData(kUnlisted), 1, 3, false, "stranger")),
                UnorderedElementsAre("3", "ui/star"));
}

TEST_F(OwnedItemTest, ListsPutWornThenNewThenBetterItemsFirst) {
    own(1, kUnlisted, 5);
    own(2, kBoots);
    own(3, kBoots);
    own(4, kSword);
    own(5, kRareBoots);
    own(6, kBoots, 1, 2);
    own(7, kBoots, 2);
    own(8, kBoots).setNew(true);
    own(9, kBoots);
    own(10, kBoots);
    progress.zombieUpgradeData[0].equipItem(2, 9);
    progress.zombieUpgradeData[4].equipItem(2, 10);

    std::vector<long long> list = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    sortItemList(list, 4);
    // From the front: worn by unit 4, worn by another, new, higher grade, higher level, then 5
    // with inner_grade 1, the weapon, and the equal boots 3 and 2. Item 1 has grade 5 but no sheet
    // row, so it comes last.
    EXPECT_THAT(list, ElementsAre(10, 9, 8, 7, 6, 5, 4, 3, 2, 1));
    sortItemList(list, -1);
    // With -1 the close pairs turn round: 9 goes before 10 and 2 before 3.
    EXPECT_THAT(list, ElementsAre(9, 10, 8, 7, 6, 5, 4, 2, 3, 1));
}

TEST_F(OwnedItemTest, WornItemsStrengthenAUnit) {
    own(1, kSword).incZomebie.values = {10, 25, 20, 0};
    own(2, kBoots).incZomebie.values = {15, 0, 0, 50};
    hxGameObjectData base;
    base.health = 200;
    base.skills[0].damage = 10;
    base.moveSpeed = 50;
    base.spawnTimeInterval = 4;
    for (const float minimumInterval : {1.0f, 3.0f}) {
        hxGameObjectData unit = base;
        unit.minSpawnTimeInterval = minimumInterval;
        unit.updateGameObjectDataByLevel(1, 1, {1, 2});
        // Bonuses are percentages summed over both items: 10 + 15 raises health from 200 to 250.
        // Damage 10 plus 25 percent is 12.5 and is cut to 12.
        EXPECT_EQ(unit.health, 250);
        EXPECT_EQ(unit.skills[0].damage, 12);
        EXPECT_FLOAT_EQ(unit.moveSpeed, 60);
        // The 50 percent bonus halves the interval from 4 to 2, and the unit's minimum applies
        // afterwards, so 3 wins over 2.
        EXPECT_FLOAT_EQ(unit.spawnTimeInterval, std::max(2.0f, minimumInterval));
    }
}

}  // namespace
