/*
 * Drives the running game and checks what surrounds the field: the top and bottom bars, pages,
 * read-outs, buffs, messages, rewards and effects. A test starts play, often after a callback has
 * altered the progress record, then steps frames or runs seconds and looks up live nodes by type,
 * text or sprite name. Scene changes and page rebuilds free nodes, so those followed across frames
 * are held by Weak, and an emptied Weak is itself a result. The chosen page, scroll position and
 * gift count are globals that outlast a scene. The last suite takes screenshots in two languages
 * and two window shapes.
 */
#include "battle/map/game_map.h"
#include "battle/objects/app_object_manager.h"
#include "battle/stage/stage_progress.h"
#include "data/string_manager.h"
#include "engine/screen.h"
#include "engine/text_format.h"
#include "engine/ui/number_display.h"
#include "flow/game.h"
#include "flow/tutorial.h"
#include "flow/tutorial_bits.h"
#include "hud/displays/layer_buff.h"
#include "hud/displays/layer_earth_population.h"
#include "hud/displays/layer_game_resource.h"
#include "hud/displays/layer_spawn_info.h"
#include "hud/displays/random_gift_box_in_menu.h"
#include "hud/game_ui_dungeon_bottom.h"
#include "hud/game_ui_top.h"
#include "hud/layer_grade_up_effect.h"
#include "hud/layer_loading.h"
#include "hud/layer_loading_circle.h"
#include "hud/layer_show_get_bonus.h"
#include "hud/layer_show_get_item.h"
#include "hud/layer_zombie_message.h"
#include "hud/popup_window.h"
#include "online/gift_data.h"
#include "platform/input/listener.h"
#include "platform/text/atlas_label.h"
#include "platform/widgets/progress_timer.h"
#include "platform/widgets/scroll_view.h"
#include "progress/save.h"
#include "support/play_test.h"
#include "windows/dialogs/game/window_zombie_gradeup.h"
#include "windows/dialogs/widget_builders.h"
#include "windows/manage/window_manage_quest.h"
#include "windows/manage/window_manage_shop.h"
#include "windows/manage/window_manage_zombie.h"

using namespace platform;

namespace {

constexpr int kHandSpawnDungeon = 1;

class PlayScreen : public PlayTest {
protected:
    // The chosen page outlives the scene, so it is reset before a test and again after it;
    // otherwise one test's page would open in the next.
    PlayScreen() { g_selectedPage = BottomPage::Main; }
    ~PlayScreen() override { g_selectedPage = BottomPage::Main; }

    template <class T>
    static T* find(Node* root = nullptr) {
        return GameDriver::find<T>(root);
    }
    static Node* scene() { return Director::get().getRunningScene(); }
    static float timeScale() { return Director::get().scheduler().getTimeScale(); }
    static int hordeSize() {
        return hxGame::getInstance()->getAppObjectManager()->getFactionNpcPopulation(Faction::Zombie);
    }
    // Compares names only, so a sprite that is present but hidden counts too.
    static long countSprites(Node* root, const std::string& id) {
        return std::ranges::count(GameDriver::findAll<hxGxSprite>(root), id, &hxGxSprite::getSpriteName);
    }

    // Four seconds of speed-up are few enough to run out within a test, while the attack buff
    // lasts through it.
    static void startBuffs(hxGameProgressData& record) {
        record.remainBuffAttackSeconds = 1800;
        record.remainBuffSpeedUpSeconds = 4;
        record.buffSpeedUp = 1.5f;
    }

    // With the first kind of zombie in the second slot.
    void enterDungeon() {
        progress().dungeonProgressData[kHandSpawnDungeon].spawnZombieIndex[1] = 0;
        hxGame::getInstance()->doStartDungeon(kHandSpawnDungeon);
        // A failed ASSERT here leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(game->runUntil([] { return find<hxGameUiDungeonBottom>() != nullptr; }, 10));
    }

    // The dialog may be null, which shows the effect by itself. The bar holds the effect as a
    // child, so the returned pointer is good only while it stays there.
    hxLayerGradeUpEffect* showGradeUp(hxWindowZombieGradeup* dialog, bool success) {
        auto* effect = create<hxLayerGradeUpEffect>();
        effect->initShow(dialog, 0, 2, success);
        g_gameUiBottom->addChild(effect, kOverlayZ);
        return effect;
    }
};

TEST_F(PlayScreen, PageButtonsSwapThePageAndTheChoiceOutlivesTheScene) {
    startPlaying();
    openPage(BottomPage::Quest);
    EXPECT_TRUE(find<hxWindowManageQuest>());
    openPage(BottomPage::Shop);
    EXPECT_FALSE(find<hxWindowManageQuest>());

    // Held weakly, because the new scene brings a new bar: the old one must be gone two frames
    // later, and the new one must open at the shop without a tap.
    const Weak<hxGameUiBottom> oldBar = g_gameUiBottom;
    hxGame::getInstance()->startGame();
    game->step(2);
    EXPECT_FALSE(oldBar);
    EXPECT_TRUE(find<hxWindowManageShop>());
}

TEST_F(PlayScreen, TheZombiePageIsRebuiltNextFrameAtItsOldPlaceAndOnlyWhileShown) {
    startPlaying();
    // Asked for while the main page shows, a refresh must not bring up the zombie page.
    refreshZombiePage();
    game->step();
    EXPECT_FALSE(find<hxWindowManageZombie>());

    openPage(BottomPage::Zombie);
    const Weak<Node> oldPage = g_gameUiBottom->getCurrentPage();
    g_clickedZombieScrollVerticalPosition = 40;
    refreshZombiePage();
    // The call only requests the rebuild. The old page must live on until the next frame, so code
    // that still runs on that page can ask for its own replacement.
    EXPECT_TRUE(oldPage);
    game->step(2);
    EXPECT_FALSE(oldPage);
    EXPECT_NEAR(find<ScrollView>(g_gameUiBottom.get())->getScrolledPercent(), 40, 0.1);
    // The position is global too, so it is put back for the tests that follow.
    g_clickedZombieScrollVerticalPosition = kNoScrollPosition;
}

TEST_F(PlayScreen, NewMarksComeAndGoWithTheNews) {
    startPlaying();
    Node* messageButton = GameDriver::findButton(static_cast<int>(hxGameUiTop::Button::Message), g_gameUiTop.get());
    Node* itemButton = GameDriver::findButton(static_cast<int>(BottomPage::Item), g_gameUiBottom.get());
    for (const bool hasNews : {true, false}) {
        g_gift_size = hasNews;
        // Leaves the item added next as the only one, so its flag alone decides whether there is
        // news.
        progress().itemInventoryData.clear();
        progress().addItemToInventory(1, 1, 1, hasNews);
        // The marks need not change at once; a little over a second is allowed for them to catch
        // up.
        game->run(1.1f);
        // The bool compares as 1 or 0, so news means exactly one mark, not merely some.
        EXPECT_EQ(countSprites(messageButton, kNewMarkSprite), hasNews);
        EXPECT_EQ(countSprites(itemButton, kNewMarkSprite), hasNews);
    }
}

// At this scale the fractions of it come out differently in single and in double precision.
TEST_F(PlayScreen, TheBarsKeepTheirProportionsAtAnOddScale) {
    // Set before play starts, because the layout is scaled to the window when it is built.
    windowSize = {728, 1456};
    startPlaying();
    // Kept as a double so that the products below are worked out in double and rounded once, at
    // the cast. The comparisons are exact, so a product rounded earlier could fail in its last
    // bit.
    const double s = g_defaultScale.x;

    const struct {
        const char* sprite;
        double fraction;
    } sideButtons[] = {{"ui/ui_113", 0.6}, {"ui/ui_375", 0.67}, {"ui/ui_340", 0.67}, {"ui/ui_339", 0.67}};
    for (const auto& [sprite, fraction] : sideButtons) {
        const auto sprites = GameDriver::findAll<hxGxSprite>(g_gameUiTop.get());
        const auto image = std::ranges::find(sprites, sprite, &hxGxSprite::getSpriteName);
        ASSERT_NE(image, sprites.end()) << sprite;
        EXPECT_EQ((*image)->getParent()->getScale(), static_cast<float>(fraction * s)) << sprite;
    }
    EXPECT_EQ(find<hxLayerEarthPopulation>()->getScale(), static_cast<float>(0.85 * s));

    // The row is exactly as high as the buttons are drawn.
    const MenuItem* pageButton = GameDriver::findButton(static_cast<int>(BottomPage::Main), g_gameUiBottom.get());
    EXPECT_EQ(g_bottomMenuHeight, 96 * pageButton->getScale());
}

TEST_F(PlayScreen, TheReadOutsCountTowardTheRecord) {
    startPlaying([](hxGameProgressData& record) { record.killedPopulation = 1'234'567; });
    EXPECT_TRUE(GameDriver::findText("1,234,567/", find<hxLayerEarthPopulation>()));

    // The record gets the whole sum at once, while the read-out counts up to it. Half a second in,
    // the total must not show yet; three seconds later it must, and the floating "+2,345,678" must
    // be gone.
    const long long hearts = hxSave::getInstance()->getAsset(Asset::Heart) + 2'345'678;
    hxSave::getInstance()->setAsset(Asset::Heart, hearts);
    g_gameUiTop->showAddResourceEffect({Asset::Heart, 2'345'678});
    game->run(0.5f);
    EXPECT_TRUE(GameDriver::findText("+2,345,678"));
    EXPECT_FALSE(GameDriver::findText(number_fmt(hearts, ','), g_gameUiTop->getLayerGameResource()));
    game->run(3);
    EXPECT_FALSE(GameDriver::findText("+2,345,678"));
    EXPECT_TRUE(GameDriver::findText(number_fmt(hearts, ','), g_gameUiTop->getLayerGameResource()));

    ASSERT_TRUE(game->runUntil([] { return hordeSize() > 0; }, 30));
    game->step();
    const auto digits = GameDriver::findAll<AtlasLabel>(find<hxLayerSpawnInfo>());
    // Labels 1 and 2 both stand for the horde's size and take turns: 1 below the cap and 2 at it.
    // Whichever is visible holds the current number.
    EXPECT_EQ(digits[digits[1]->isVisible() ? 1 : 2]->getText(), std::to_string(hordeSize()));
    // The number changes colour once the horde fills its cap, and not a zombie before.
    const long long cap = hxSave::getInstance()->getMainUpgradeValue(MainUpgrade::PopulationCap, true);
    // Tries both sides of the limit, lower first, since the test waits for the horde to grow from
    // one to the other.
    for (const long long horde : {cap - 1, cap}) {
        ASSERT_TRUE(game->runUntil([horde] { return hordeSize() == horde; }, 120)) << horde;
        // Refreshes the read-out without passing a frame, in which the horde could change again.
        find<hxLayerSpawnInfo>()->update(0);
        const bool isFull = horde == cap;
        EXPECT_EQ(digits[1]->isVisible(), !isFull) << horde;
        EXPECT_EQ(digits[2]->isVisible(), isFull) << horde;
        EXPECT_EQ(digits[isFull ? 2 : 1]->getText(), std::to_string(horde));
    }

    game->tap({200, windowSize.height - 30});
    EXPECT_TRUE(find<hxPopupWindow>());
}

TEST_F(PlayScreen, ASpeedUpLastsItsRealSecondsAndWaitsOutsideDungeons) {
    startPlaying(startBuffs);
    game->run(2);
    EXPECT_EQ(timeScale(), 1.5f);
    // Four seconds less two leaves 2. Counted on the sped-up clock, the same run would have used 2
    // x 1.5 = 3 and left 1.
    EXPECT_NEAR(progress().remainBuffSpeedUpSeconds, 2, 0.15);
    EXPECT_TRUE(GameDriver::findText("1.5X", find<hxLayerBuff>()));

    enterDungeon();
    // Read once the dungeon is up, so the loading before it does not matter; from here on the
    // value must not move at all.
    const float kept = progress().remainBuffSpeedUpSeconds;
    game->run(3);
    EXPECT_EQ(timeScale(), 1);
    EXPECT_EQ(progress().remainBuffSpeedUpSeconds, kept);

    hxGame::getInstance()->startGame();
    ASSERT_TRUE(game->runUntil([] { return timeScale() > 1; }, 10));
    // A tenth of a second more than was kept, enough for the buff to run out.
    game->run(kept + 0.1f);
    EXPECT_EQ(timeScale(), 1);
    EXPECT_FALSE(GameDriver::findText("1.5X", find<hxLayerBuff>()));
}

TEST_F(PlayScreen, TheBuffIconsShowTheBuffsThatRun) {
    startPlaying([](hxGameProgressData& record) { record.remainBuffAttackSeconds = 1800; });
    const auto isShown = [](Node* buffs, const std::string& icon) {
        const auto sprites = GameDriver::findAll<hxGxSprite>(buffs);
        const auto sprite = std::ranges::find(sprites, icon, &hxGxSprite::getSpriteName);
        return sprite != sprites.end() && (*sprite)->isVisible();
    };
    game->step();
    Node* buffs = find<hxLayerBuff>();
    EXPECT_TRUE(isShown(buffs, "inapp/6"));
    EXPECT_FALSE(isShown(buffs, "inapp/5"));

    // Away from a stage neither shows, even while one runs.
    const Weak<hxGameMap> map = hxGame::getInstance()->getCurrentGameMap();
    // Playing without a map stands for being away from a stage. It lasts only while offStage is
    // made and examined, and then the map goes back for the rest of the test.
    hxGame::getInstance()->setCurrentGameMap(nullptr);
    auto* offStage = create<hxLayerBuff>();
    EXPECT_FALSE(isShown(offStage, "inapp/6"));
    EXPECT_FALSE(isShown(offStage, "inapp/5"));
    hxGame::getInstance()->setCurrentGameMap(map.get());

    // While a result shows nothing is counted, so both stand as they were made.
    hxStageProgress::getCurrent()->stageFail();
    auto* atResult = create<hxLayerBuff>();
    EXPECT_TRUE(isShown(atResult, "inapp/6"));
    EXPECT_TRUE(isShown(atResult, "inapp/5"));
}

TEST_F(PlayScreen, TheDungeonBarSendsInTheTappedZombieOnceItIsReady) {
    startPlaying();
    enterDungeon();
    EXPECT_TRUE(GameDriver::findText(formatText(getText("msg_000057"), 1)));
    // Only the second slot was given a zombie, so exactly one gauge is expected.
    const auto gauges = GameDriver::findAll<ProgressTimer>(find<hxGameUiDungeonBottom>());
    ASSERT_EQ(gauges.size(), 1u);
    ProgressTimer& gauge = *gauges.front();

    game->tap(gauge);
    EXPECT_EQ(hordeSize(), 0);
    // The gauge shows the wait that is left: 0 means ready, and the tap before that must send
    // nobody.
    ASSERT_TRUE(game->runUntil([&gauge] { return gauge.getPercentage() == 0; }, 30));
    game->tap(GameDriver::centreOf(gauge) - Vec2{104, 0});  // The empty slot beside it.
    game->step(2);
    EXPECT_EQ(hordeSize(), 0);
    game->tap(gauge);
    game->step(2);
    EXPECT_GT(hordeSize(), 0);
    // Sending a zombie starts the wait anew, so two frames later more than half of it must remain.
    EXPECT_GT(gauge.getPercentage(), 50);
}

TEST_F(PlayScreen, TheFirstStagePointsAtTheFieldAfterSixSecondsAndHoldsUntilTheLessonEnds) {
    // Clearing the bit makes the lesson count as not yet given, so the stage will offer it.
    startPlaying([](hxGameProgressData& record) { record.tutorial &= ~TutorialBit::TapTheField; });
    ASSERT_EQ(stage()->getCurrentStageData().index, 1);
    const hxTutorial* tutorial = hxTutorial::getInstance();
    Node* field = hxGame::getInstance()->getCurrentGameMap();

    // With the one second allowed below, this brackets the start of the lesson between 5.5 and 6.5
    // seconds.
    game->run(5.5f);
    EXPECT_EQ(tutorial->getCurrentTutorial(), TutorialBit::None);
    EXPECT_FALSE(stage()->isTutorialMode());
    ASSERT_TRUE(game->runUntil([&] { return tutorial->getCurrentTutorial() == TutorialBit::TapTheField; }, 1));
    EXPECT_TRUE(stage()->isTutorialMode());
    EXPECT_EQ(countSprites(field, "hand_pointer"), 1);
    // The effect is looked for a frame after the pointer, not together with it.
    game->step();
    EXPECT_EQ(countSprites(field, "effect_72"), 1);

    // The condition does the work: it closes one bubble a pass and ends the loop when there is
    // none to close. The limit of ten keeps a bubble that will not go from hanging the test.
    for (int bubbles = 0; bubbles < 10 && dismissBubble();) {
        ++bubbles;
    }
    EXPECT_EQ(tutorial->getCurrentTutorial(), TutorialBit::None);
    EXPECT_EQ(countSprites(field, "hand_pointer"), 0);
    EXPECT_FALSE(stage()->isTutorialMode());
}

TEST_F(PlayScreen, AGiftBoxPaysOnceAndTheNextComesWhenItsTimeIsUp) {
    startPlaying([](hxGameProgressData& record) { record.remainGetRandomGiftBoxTime = 0; });
    const Weak<hxRandomGiftBoxInMenu> box = find<hxRandomGiftBoxInMenu>();
    ASSERT_TRUE(box);
    // The box came at once because no time was left, and its arrival has already set the wait for
    // the next one.
    EXPECT_GT(progress().remainGetRandomGiftBoxTime, 1900);
    const auto* figure = static_cast<hxGxSprite*>(box->getChildren().front());
    const Vec2 body = figure->getPosition() + Vec2{0, 25};

    // Too far to the side to hit the figure, so it must pay nothing.
    game->tap(body + Vec2{150, 0});
    EXPECT_FALSE(find<hxLayerShowGetBonus>());
    const hxGameResourceData earned = progress().assetSum;
    // Tapped twice in a row: the second tap must neither open another display nor pay again.
    game->tap(body);
    game->tap(body);
    EXPECT_EQ(GameDriver::findAll<hxLayerShowGetBonus>().size(), 1u);
    // The gift may be an asset or an item, so a change in either will do.
    EXPECT_TRUE(progress().assetSum != earned || progress().getItemInventorySize() == 1);

    ASSERT_TRUE(game->runUntil([&box] { return !box; }, 5));
    game->run(1);
    EXPECT_FALSE(find<hxRandomGiftBoxInMenu>());
    // Shortens the long wait, so that one more second is enough for the next box.
    progress().remainGetRandomGiftBoxTime = 0.5f;
    game->run(1);
    EXPECT_TRUE(find<hxRandomGiftBoxInMenu>());
}

TEST_F(PlayScreen, AMessageBlocksTheBarAndIgnoresAHastyOk) {
    // Declared before play starts and so destroyed after the message is done with it. It records
    // the user data it is handed, which must be the very pointer given to make.
    struct Hearer : hxLayerZombieMessageListener {
        void clickZombieMessageOkButton(void* userData) override { heard.push_back(userData); }
        std::vector<void*> heard;
    } hearer;
    startPlaying();
    const Weak<hxLayerZombieMessage> message = hxLayerZombieMessage::make(scene(), kTutorialZ, 0, this);
    message->setMessage("Brains.", true, &hearer, nullptr);

    // Comes straight after the message opens, too early to dismiss it. The tap on the shop button
    // must fail as well, since the message covers the bar.
    game->pressBack();
    openPage(BottomPage::Shop);
    EXPECT_EQ(g_selectedPage, BottomPage::Main);
    ASSERT_TRUE(message);

    game->run(0.4f);
    message->onKeyReleased(Key::Back);  // Its own handler hands the key on as the state's does.
    EXPECT_FALSE(message);
    EXPECT_THAT(hearer.heard, testing::ElementsAre(this));
    // The message must also take itself off the list of back button listeners, or the game would
    // call on a layer that has gone.
    EXPECT_EQ(hxGame::getInstance()->getKeyboardListerForBackButtonSize(), 0);
}

TEST_F(PlayScreen, TheLoadingCircleBlocksEverythingAndMayOutliveItsScene) {
    startPlaying();
    // Asked for twice, yet only one circle may exist, so the single hide further down is enough.
    showGlobalLoadingCircle(nullptr);
    showGlobalLoadingCircle(nullptr);
    EXPECT_EQ(GameDriver::findAll<hxLayerLoadingCircle>().size(), 1u);
    openPage(BottomPage::Shop);
    game->pressBack();
    EXPECT_EQ(g_selectedPage, BottomPage::Main);
    EXPECT_FALSE(find<hxPopupWindow>());

    hxGame::getInstance()->startGame();
    game->step(2);
    // The scene in which the circle was shown has been replaced by now; hiding must cope with that
    // and leave no circle behind.
    hideGlobalLoadingCircle();
    EXPECT_FALSE(isExistLoadingCircle());
}

TEST_F(PlayScreen, TheCoverLoadsThreeNamesAFrameAfterAnIdleOne) {
    startPlaying();
    // A frame that loads fewer than three names ends the loading. Two names take the idle frame
    // and one more. Six take the idle frame, two full ones and a last that finds nothing left, so
    // 4; seven also take 4, the last loading one name.
    for (const auto& [names, expectedFrames] : {std::pair{0, 0}, {2, 2}, {6, 4}, {7, 4}}) {
        auto* cover = create<hxLayerLoading>();
        cover->addLoadingSprites("");
        // Adds every name twice; the expected frames hold only if repeats are not loaded again.
        for (int i = 0; i < names * 2; ++i)
            cover->addLoadingSprites("zombie_" + std::to_string(i / 2 + 1));
        cover->startLoading();
        int frames = 0;
        // Ten frames are well above any expected count, so a cover that does not finish fails the
        // comparison instead of looping on.
        for (; !cover->isEndLoading() && frames < 10; ++frames)
            cover->update(0);
        EXPECT_EQ(frames, expectedFrames) << names << " names";
    }
}

TEST_F(PlayScreen, RewardsFillRowsFromTheMiddleAndGoAtATapAfterHalfASecond) {
    startPlaying();
    showRewards(std::vector(12, hxBonusData::makeAsset(Asset::Soul, 5)), 3);
    const Weak<hxLayerShowGetBonus> display = find<hxLayerShowGetBonus>();
    // Twelve rewards are given but only nine are drawn, three rows of three.
    EXPECT_EQ(countSprites(display.get(), "ui/ui_234"), 9);
    const NodeList& glows = display->getChildren();
    // Columns stand at 120, 320 and 520, and a row fills middle, left, right. Rows lie 208 apart
    // around 484: three rows stand at 276, 484 and 692, one at 484, and two at 380 and 588. So the
    // fourth of four rewards opens the second row, at (320, 588).
    EXPECT_EQ(glows[0]->getPosition(), (Vec2{320, 276}));
    EXPECT_EQ(glows[1]->getPosition(), (Vec2{120, 276}));
    EXPECT_EQ(glows[8]->getPosition(), (Vec2{520, 692}));
    for (const auto& [count, last] : {std::pair{1, Vec2{320, 484}}, {4, Vec2{320, 588}}}) {
        auto* few = create<hxLayerShowGetBonus>();
        scene()->addChild(few);
        few->initShow(std::vector(count, hxBonusData::makeAsset(Asset::Gold, 1)), 3);
        EXPECT_EQ(few->getChildren()[count - 1]->getPosition(), last) << count << " rewards";
        few->removeFromParent();
    }

    // Too early to count: the display must stay until half a second has passed, so that a tap
    // meant for something else does not close it.
    game->tap({320, 480});
    EXPECT_TRUE(display);
    game->run(0.5f);
    game->tap({320, 480});
    EXPECT_FALSE(display);

    scene()->addChild(
        hxLayerShowGetItem::make(hxLayerShowGetItem::Kind::Stock3, nullptr, hxLayerShowGetItem::kWindowCentre));
    // No tap this time: the item display must go by itself within three seconds or so.
    game->run(3.1f);
    EXPECT_FALSE(find<hxLayerShowGetItem>());
}

TEST_F(PlayScreen, TheGradeUpEffectClosesItsDialogInTheDarkUnlessTheBackKeyDidFirst) {
    startPlaying();
    // The first pass lets the effect close the dialog, between 0.7 and 1.1 seconds in. The second
    // closes it early with the back key, and the effect must then run on without its dialog.
    for (const bool pressBack : {false, true}) {
        const Weak<hxWindowZombieGradeup> dialog = create<hxWindowZombieGradeup>();
        g_gameUiBottom->addChild(dialog.get(), kDialogZ);
        const Weak<hxLayerGradeUpEffect> effect = showGradeUp(dialog.get(), true);
        game->step();
        if (pressBack) game->pressBack();
        game->run(0.7f);
        EXPECT_EQ(!dialog, pressBack);
        game->run(0.4f);
        EXPECT_FALSE(dialog);

        // The dialog has gone but the effect is not ready to leave, so this tap is ignored, while
        // the same tap half a second later closes it.
        game->tap({320, 480});
        ASSERT_TRUE(effect);
        game->run(0.5f);
        game->tap({320, 480});
        EXPECT_FALSE(effect);
    }
}

// The name becomes part of both the test's name and the screenshot files, so it must be unique and
// use only letters, digits and underscores.
struct Look {
    const char* name;
    Size window;
    int language;
};

class PlayScreenLooks : public PlayScreen, public testing::WithParamInterface<Look> {};

// Fails on any picture or text that is missing, and gives the screenshots to look at.
TEST_P(PlayScreenLooks, EveryLayerDraws) {
    windowSize = GetParam().window;
    language = GetParam().language;
    const auto shoot = [this](const char* what) { screenshot(std::string("hud_") + GetParam().name + "_" + what); };
    startPlaying([](hxGameProgressData& record) {
        startBuffs(record);
        // The four seconds from startBuffs would be over before the first shot, which comes after
        // six.
        record.remainBuffSpeedUpSeconds = 600;
        record.remainGetRandomGiftBoxTime = 0;
        // Long numbers here and below put the read-outs under strain, where a text is likeliest to
        // outgrow its place.
        record.killedPopulation = 2'500'000'000;
        record.conquerCount = 12;
        record.asset.setValue(Asset::Soul, 999'999'999'999);
        record.addItemToInventory(1, 1, 1, true);
    });
    g_gift_size = 1;
    game->run(6);
    g_gameUiTop->showAddResourceEffect({Asset::Soul, 1500});
    // Three frames only, so that the resource effect is still on its way when the shot is taken.
    game->step(3);
    shoot("stage");

    game->tap({windowSize.width / 4, windowSize.height - 20});
    game->run(0.5f);
    shoot("gauge");
    game->pressBack();

    hxLayerZombieMessage::make(scene(), kTutorialZ, 0.5f, nullptr)
        ->setMessage(getText("msg_000070"), true, nullptr, nullptr);
    showGlobalLoadingCircle(nullptr);
    shoot("message");
    // The circle goes first because it blocks input, and the bubble under it has to be dismissed
    // next.
    hideGlobalLoadingCircle();
    dismissBubble();

    showRewards({hxBonusData::makeAsset(Asset::Soul, 12'345'678), hxBonusData::makeAsset(Asset::Heart, 2),
                 hxBonusData::makeAsset(Asset::Intelligence, 15), hxBonusData::makeItem(1, 3)},
                0.1f);
    shoot("rewards");
    // Outlasts the 0.1 seconds the rewards were given, so they are gone before the next shot.
    game->run(0.2f);

    for (const bool success : {true, false}) {
        hxLayerGradeUpEffect* effect = showGradeUp(nullptr, success);
        game->run(2);
        shoot(success ? "grade_up" : "grade_failed");
        // Removed by hand, so the success effect does not lie under the failed one.
        effect->removeFromParent();
    }

    hxGame::getInstance()->startStage(2);
    // Two frames bring up the cover but do not finish the loading, so the shot shows the cover
    // itself.
    game->step(2);
    shoot("cover");
    // The stage must finish loading before the dungeon is entered, or the two loads would overlap.
    waitForStage();
    enterDungeon();
    game->run(1);
    shoot("dungeon");
}

// With the prefix left empty, the tests are called PlayScreenLooks.EveryLayerDraws/en and so on.
INSTANTIATE_TEST_SUITE_P(, PlayScreenLooks,
                         testing::Values(Look{"en", {640, 960}, 0}, Look{"en_tall", {540, 1170}, 0},
                                         Look{"ko", {640, 960}, 1}, Look{"ko_tall", {540, 1170}, 1}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
