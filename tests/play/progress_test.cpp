// The player's record and the shop where they meet the rest of the game.

#include <fstream>
#include <map>

#include "battle/stage/stage_progress.h"
#include "data/item_data_manager.h"
#include "data/item_display.h"
#include "desktop/message_boxes.h"
#include "engine/ui/layout.h"
#include "flow/game.h"
#include "hud/layer_show_get_bonus.h"
#include "hud/layer_waiting.h"
#include "hud/popup_window.h"
#include "hud/z_order.h"
#include "progress/save.h"
#include "progress/shop/purchase.h"
#include "progress/shop/shop.h"
#include "support/play_test.h"

using namespace platform;

namespace {

// Checks what the record holds and how it reaches other parts of the game: ruined saves, upgrades
// inside a dungeon, achievements, purchases, and the pictures of zombies and items. The tests
// reach the save, purchase and shop singletons through short helpers and change the record
// directly. Where storage matters, they start the game again and look at what came back.
class Progress : public PlayTest {
protected:
    static hxSave& save() { return *hxSave::getInstance(); }
    static hxPurchase& purchase() { return *hxPurchase::getInstance(); }
    static const hxShopItem& smallPack() { return hxShop::getInstance()->getShopItem(1); }
};

TEST_F(Progress, APlayerWhoseSavesAreRuinedStartsOverAndKeepsWhatComesAfter) {
    errorsExpected = true;
    startPlaying([](hxGameProgressData& record) { record.currentRegion = 7; });
    game->close();
    // The backup is ruined along with the save; a good copy of either could bring region 7 back.
    for (const char* name : {"gp.hx", "gp.hx.bk"})
        std::ofstream(env.storage.pathOf(name)) << "not a save at all";

    // The callback sees the record before play starts. Region 1 proves that the old progress is
    // gone, and 3 is the new mark that the next start must find.
    startPlaying([](hxGameProgressData& record) {
        EXPECT_EQ(record.currentRegion, 1);
        record.currentRegion = 3;
    });
    comeBackAfter(1);
    waitForStage();
    EXPECT_EQ(progress().currentRegion, 3);
}

TEST_F(Progress, DungeonsSetTheCapAndIgnoreTheTapUpgrades) {
    startPlaying([](hxGameProgressData& record) { record.currentRegion = 5; });
    std::map<MainUpgrade, long long> atFirstLevel;
    for (const MainUpgrade upgrade : kMainUpgrades) {
        // Read before the level is raised. The ASSERT below proves that the raise counts outside a
        // dungeon, without which the later checks would show nothing.
        atFirstLevel[upgrade] = save().getMainUpgradeValue(upgrade, true);
        progress().getMainUpgradeDataRef(upgrade).setLevel(5);
        ASSERT_GT(save().getMainUpgradeValue(upgrade, true), atFirstLevel[upgrade]);
    }

    hxGame::getInstance()->startDungeon(3);
    ASSERT_TRUE(game->runUntil([] { return stage() && stage()->getCurrentStageData().isDungeon; }, 10));
    const int cap = stage()->getCurrentStageData().zombieMaxSpawnSize;
    ASSERT_GT(cap, 0);
    for (const MainUpgrade upgrade : kMainUpgrades) {
        // With false the call gives what the player has earned, even inside a dungeon; with true
        // it gives the value in force.
        const long long earned = save().getMainUpgradeValue(upgrade, false);
        EXPECT_GT(earned, atFirstLevel[upgrade]);
        // Relies on the tap upgrades standing together in the enum, from TapDamage to TapRadius.
        const bool isTap = upgrade >= MainUpgrade::TapDamage && upgrade <= MainUpgrade::TapRadius;
        // Inside the dungeon the population cap is the dungeon's own, the tap upgrades fall back
        // to their first-level values, and the others keep what was earned.
        const long long expected = upgrade == MainUpgrade::PopulationCap ? cap : isTap ? atFirstLevel[upgrade] : earned;
        EXPECT_EQ(save().getMainUpgradeValue(upgrade, true), expected) << static_cast<int>(upgrade);
    }
}

TEST_F(Progress, EarningsAndItemsAdvanceAchievementsAtOnceButBundlesDoNot) {
    constexpr int kEarnIntelligence = 1;
    constexpr int kFindItems = 6;
    startPlaying();

    // This overload takes a bundle and leaves the achievement at 0. The plain overload then adds
    // 40 and the progress jumps to 100, so the 60 from the bundle is counted after all, only
    // later.
    save().addAsset(hxGameResourceData(Asset::Intelligence, 60));
    EXPECT_EQ(save().getAchievementProgress(kEarnIntelligence), 0);
    save().addAsset(Asset::Intelligence, 40);
    EXPECT_EQ(save().getAchievementProgress(kEarnIntelligence), 100);
    EXPECT_EQ(save().getClearedAchievementLevel(kEarnIntelligence), 2);

    progress().addItemToInventory(hxItemDataManager::getInstance()->getItemIdList().front(), 1, 1, true);
    EXPECT_EQ(save().getClearedAchievementLevel(kFindItems), 1);
}

TEST_F(Progress, TheStoreCoversTheGameUntilItAnswersAndThenTheGoodsShow) {
    startPlaying();
    ASSERT_TRUE(purchase().buyItem(smallPack().googleplay_pid, &purchase()));
    ASSERT_TRUE(game->runUntil([this] { return game->shownBox() != nullptr; }, 2));
    EXPECT_TRUE(GameDriver::find<hxLayerWaiting>());

    // However long the player lingers in the store, it is no absence.
    env.clock.advanceMs(3'600'000);
    game->answerBox(desktop::MessageBox::kAccept);
    game->step(3);
    // A minute-long wait would prove little; an hour away, as in the absence test, would have
    // restarted the game.
    EXPECT_EQ(game->state(), "st_game");
    EXPECT_FALSE(GameDriver::find<hxLayerWaiting>());
    EXPECT_TRUE(GameDriver::find<hxLayerShowGetBonus>());
    screenshot("purchase_goods");
}

TEST_F(Progress, PurchasesThatArriveDuringTheLoadingAreGrantedInTheStageWithOneNotice) {
    startPlaying();
    // Worked out before leaving: the hearts held now plus two packs, because the same product is
    // completed twice below.
    const long long hearts = save().getAsset(Asset::Heart) + 2 * smallPack().buy_size;
    const std::string productId = smallPack().googleplay_pid;
    comeBackAfter(1);
    purchase().completeTransaction(productId, 1);
    purchase().completeTransaction(productId, 1);
    waitForStage();
    game->run(1);
    EXPECT_EQ(GameDriver::findAll<hxPopupWindow>().size(), 1u);
    screenshot("purchase_recharged");

    launch();  // Without closing: the grant itself has saved.
    waitForStage();
    EXPECT_EQ(save().getAsset(Asset::Heart), hearts);
}

TEST_F(Progress, EveryKindHasAPortraitAndEveryItemAnIconWithItsMarksOnIt) {
    startPlaying();
    auto* board = create<Node>();
    Director::get().getRunningScene()->addChild(board, kOverlayZ);
    // The marks are measured in the picture's own coordinates, so its place and scale on the board
    // do not matter. The check for children comes first, since a picture without marks would pass
    // the loop unnoticed.
    const auto expectMarksOn = [](const Node* picture) {
        const Rect box{0, 0, picture->getContentSize().width, picture->getContentSize().height};
        EXPECT_FALSE(picture->getChildren().empty());
        for (const Node* mark : picture->getChildren())
            EXPECT_TRUE(box.contains(mark->getBoundingBox().centre()));
    };

    for (int kind = 0; kind < kUserZombieCount; ++kind) {
        hxGxSprite* portrait = progress().zombieUpgradeData[kind].getIcon(kind, kind % MAX_ZOMBIE_GRADE + 1, true);
        EXPECT_EQ(portrait->getContentSize().width, 183) << kind;
        // Five portraits to a row, 128 apart. Kind 7 lands in column 2 of row 1, at x 256 and y
        // 772.
        expectMarksOn(ui::place(board, portrait, {.at = Vec2(kind % 5 * 128, 900 - kind / 5 * 128), .scale = 0.68f}));
    }
    const auto& items = *hxItemDataManager::getInstance();
    int place = 0;
    for (const int index : items.getItemIdList()) {
        // Every second item is shown as worn by a zombie, so both forms of the icon are checked.
        const bool worn = place % 2 == 0;
        hxGxSprite* icon = makeItemDataIcon(items.getItemData(index), place % MAX_ITEM_GRADE + 1, place + 1, worn,
                                            worn ? getUserZombieIdByIndex(place % kUserZombieCount) : "");
        // Six icons to a row. Place 8 is column 2 of row 1, at x 224 and y 455.
        expectMarksOn(ui::place(board, icon,
                                {.at = Vec2(20 + place % 6 * 102, 560 - place / 6 * 105), .anchor = kAnchorTopLeft}));
        ++place;
    }
    screenshot("portraits_and_items");
}

TEST_F(Progress, ADisabledButtonIsDrawnGrey) {
    startPlaying();
    hxMenuItemSprite* button = ui::addButton(Director::get().getRunningScene(), "ui/star", 0, nullptr, {});
    const auto shaderOf = [](Node* image) { return static_cast<Sprite*>(image)->getShader(); };
    EXPECT_EQ(shaderOf(button->getNormalImage()), nullptr);
    // Must come before the comparison: if the grey shader were missing too, two null pointers
    // would count as equal.
    ASSERT_NE(shaderOf(button->getDisabledImage()), nullptr);
    EXPECT_EQ(shaderOf(button->getDisabledImage()), hxGame::getInstance()->getGlProgramStateGreyScale());
}

}  // namespace
