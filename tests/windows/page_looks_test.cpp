// Visits every page and tab. A missing picture or text fails the test, and so does a description that runs off its
// board or into the stat row below it.
#include "data/item_data_manager.h"
#include "engine/text_format.h"
#include "page_test.h"
#include "platform/text/label.h"

using namespace platform;

namespace {

// One kind of player: the name goes into the test name and the screenshot names, the rest is
// applied before the game starts.
struct Look {
    const char* name;
    bool isKorean;
    bool isRich;
    Size window;
};

// A tabCount of 0 means a page without tabs, which is inspected once. lowestText is the lowest y
// that the bottom edge of a description may reach; it is higher for quests.
struct PageInfo {
    BottomPage page;
    int tabCount;
    float lowestText;  // In board units.
};

constexpr PageInfo kPages[] = {
    {BottomPage::Main, 0, 8}, {BottomPage::Zombie, 0, 8},    {BottomPage::Quest, 0, 48},
    {BottomPage::Item, 6, 8}, {BottomPage::Adventure, 2, 8}, {BottomPage::Shop, 4, 8},
};

class PageLooks : public PageTest, public testing::WithParamInterface<Look> {
protected:
    // Spreads levels and grades so that the boards differ: zombie levels fall from 120 to 30,
    // grades drop by one every second zombie, and quest levels fall from 40 to 13. One unlocked
    // zombie is switched off to show its greyed look.
    static void makeVeteran(hxGameProgressData& player) {
        makeRich(player);
        for (MainUpgrade upgrade : kMainUpgrades)
            player.getMainUpgradeDataRef(upgrade).setLevel(20);
        for (int kind = 0; kind < 10; ++kind) {
            player.zombieUpgradeData[kind].isOpened = true;
            player.zombieUpgradeData[kind].setLevel(120 - 10 * kind);
            player.zombieUpgradeData[kind].setGrade(MAX_ZOMBIE_GRADE - kind / 2);
            player.questUpgradeData[kind].isOpened = true;
            player.questUpgradeData[kind].level = 40 - 3 * kind;
        }
        player.zombieUpgradeData[1].isActivated = false;
    }

    static void giveItemsAndCoolDown() {
        for (int type = 0; type < kEquipTypeCount; ++type) {
            for (int grade : {1, 3, 5}) {
                const int item = hxItemDataManager::getInstance()->getRandomItem(grade, static_cast<EquipType>(type));
                progress().addItemToInventory(item, grade, grade == 5 ? getMaxItemLevel(grade) : grade, grade == 3);
            }
        }
        // Weapons were added in the order of grades 1, 3 and 5, so index 2 is the grade 5 one.
        progress().equipItemToZombie(0, 0, progress().getItemInventoryUniqueIndexHasEquipType(EquipType::Weapon)[2]);
        progress().setViewAd(200);
    }

    // Only labels anchored at the top left are measured, as these grow downwards with each further
    // line. Both ends of the scroll range are then captured.
    void inspect(const PageInfo& info, int tab) {
        for (const auto& data : list().getBoards()) {
            for (Node* child : data.boardSprite->getChildren()) {
                const auto* label = dynamic_cast<Label*>(child);
                if (!label || label->getAnchorPoint() != kAnchorTopLeft) continue;
                EXPECT_GE(label->getBoundingBox().y, info.lowestText) << label->getText();
            }
        }
        for (int percent : {0, 100}) {
            view().jumpToPercent(static_cast<float>(percent));
            screenshot(formatText("page-%s-%d%d-%03d", GetParam().name, info.page, tab, percent));
        }
    }
};

TEST_P(PageLooks, EveryTextFitsItsBoard) {
    const Look& look = GetParam();
    language = look.isKorean ? kKorean : kEnglish;
    windowSize = look.window;
    // Language and window size must be set by now, as the game is built from them. A new player
    // gets an empty Preparation.
    startPlaying(look.isRich ? Preparation(makeVeteran) : Preparation());
    if (look.isRich) giveItemsAndCoolDown();

    for (const PageInfo& info : kPages) {
        if (info.tabCount == 0) {
            openPage(info.page);
            inspect(info, 0);
        }
        for (int tab = 0; tab < info.tabCount; ++tab) {
            openTab(info.page, tab);
            inspect(info, tab);
        }
    }
}

// Covers the eight combinations of language, wealth and window shape. Names must be unique and
// alphanumeric, because they become test names.
INSTANTIATE_TEST_SUITE_P(
    Players, PageLooks,
    testing::Values(Look{"EnglishNew", false, false, {640, 960}}, Look{"EnglishNewTall", false, false, {540, 1170}},
                    Look{"EnglishRich", false, true, {640, 960}}, Look{"EnglishRichTall", false, true, {540, 1170}},
                    Look{"KoreanNew", true, false, {640, 960}}, Look{"KoreanRichTall", true, true, {540, 1170}},
                    Look{"KoreanNewTall", true, false, {540, 1170}}, Look{"KoreanRich", true, true, {640, 960}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
