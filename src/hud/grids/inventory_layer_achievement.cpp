/*
 * Draws each achievement from a Standing, which is read from the save whenever a board is built.
 * Rewards are taken level by level, so the number taken is also the index of the level to show
 * next. getAchievementBoard serves callers that want the plain board, and makeCellBg lays the
 * claim button over it for the grid. Nothing here changes the save.
 */
#include "hud/grids/inventory_layer_achievement.h"

#include <algorithm>

#include "data/string_manager.h"
#include "engine/text_format.h"
#include "engine/ui/layout.h"
#include "flow/achievement_manager.h"
#include "flow/game.h"
#include "platform/text/atlas_label.h"
#include "platform/widgets/progress_timer.h"
#include "progress/save.h"

using namespace platform;

namespace {

// The strip begins with '/', the character just before '0' in ASCII, so one picture serves both
// the numbers and the slash between them.
constexpr ui::DigitFont kDigits{"ui/ui_211.png", 14, 15, '/'};
// A longer progress text shrinks to the gauge's width.
constexpr double kProgressCharactersThatFit = 180.0 / 14;
// The asset's number is added to this, so the pictures must follow the order of Asset: an asset
// numbered 2 shows ui_390.
constexpr int kFirstRewardIcon = 388;
constexpr Vec2 kFirstLevelMark{71, 129};
constexpr Vec2 kLevelMarkStep{45, 0};
constexpr float kFull = 100;

/// How far the player has come with one achievement.
struct Standing {
    long long progress;
    // Levels whose reward the player has collected; never negative when it comes from standingOf.
    int takenLevels;
    // Levels whose target has been met, collected or not.
    int reachedLevels;

    bool isComplete() const { return takenLevels >= hxAchievementData::kMaxLevel; }
    bool hasRewardWaiting() const { return takenLevels < reachedLevels; }
};

Standing standingOf(int id) {
    const hxSave& save = *hxSave::getInstance();
    // A negative level from the save becomes 0, because the number is later used as an index into
    // the levels.
    return {save.getAchievementProgress(id), std::max(save.getAchievmentReceivedRewardLevel(id), 0),
            save.getClearedAchievementLevel(id)};
}

void addLevelMarks(Node* board, const Standing& standing) {
    // A waiting reward adds a single mark however many levels are waiting: with 1 taken and 3
    // reached, two marks are shown.
    const int count = std::min(standing.takenLevels, hxAchievementData::kMaxLevel) + standing.hasRewardWaiting();
    for (int i = 0; i < count; ++i) {
        const Vec2 position = kFirstLevelMark + kLevelMarkStep * static_cast<float>(i);
        hxGame::getInstance()->addReservedRemoveSprite(ui::addSprite(board, "ui/ui_384", {.at = position}));
    }
}

void addTexts(Node* board, int id) {
    ui::addLabel(board, getText(formatText("achievement_title_%d", id)),
                 {.size = 22, .area = {200, 32}, .vAlign = VAlign::Center}, {.at = {10, 178}});
    const ui::TextStyle description{.size = ui::isEnglish() ? 17 : 18,
                                    .color = kBlack,
                                    .area = {195, 45},
                                    .align = HAlign::Center,
                                    .vAlign = VAlign::Center};
    ui::addLabel(board, getText(formatText("achievement_desc_%d", id)), description, {.at = {5, 78}});
}

void addReward(Node* board, Asset currency, int amount) {
    const std::string iconId = formatText("ui/ui_%d", kFirstRewardIcon + static_cast<int>(currency));
    Node* icon = ui::addSprite(board, iconId, {.at = {205, 206}});
    ui::addDigits(icon, std::to_string(amount), kDigits, {.at = {51, 19}, .anchor = kAnchorCentre});
}

void addGauge(Node* board, float percent, const std::string& text) {
    Node* frame = ui::addSprite(board, "ui/ui_385", {.at = {10, 38}});
    ui::addBar(frame, "ui/ui_386", {.at = {0, 22}, .anchor = kAnchorTopLeft})->setPercentage(percent);
    // About 12.86 characters fit, so a text of 16 is drawn at 0.80 of its size. An empty text
    // divides by zero in floating point, which gives infinity, and min then picks 1.
    const auto scale = static_cast<float>(std::min(1.0, kProgressCharactersThatFit / static_cast<double>(text.size())));
    ui::addDigits(frame, text, kDigits, {.at = {92, 11}, .anchor = kAnchorCentre, .scale = scale});
}

// A level that the sheet leaves without a target counts as reached.
float percentOf(long long progress, long long target) {
    // Also keeps the division below from meeting a zero.
    if (target <= 0) return kFull;
    return static_cast<float>(static_cast<double>(progress) * kFull / static_cast<double>(target));
}

}  // namespace

// Static, so a board can be made without a grid. The result has no parent yet; the caller has to
// place it.
hxGxSprite* hxInventoryLayerAchievement::getAchievementBoard(int id, bool& complete) {
    const hxAchievementData& achievement = hxAchievementManager::getInstance()->getAchievementData(id);
    const Standing standing = standingOf(id);
    complete = standing.isComplete();

    hxGxSprite* board = ui::makeSprite("ui/ui_387");
    hxGame::getInstance()->addReservedRemoveSprite(board);
    ui::addSprite(board, formatText("ui/achievement_%d", achievement.iconNumber), {.at = {2, 140}});
    addLevelMarks(board, standing);
    addTexts(board, id);

    // Must be settled before the levels are indexed: once all rewards are taken, takenLevels lies
    // past the last level. A complete board gets a full gauge, with no reward and no numbers.
    if (complete) {
        addGauge(board, kFull, "");
    } else {
        const hxAchievementData::Level& next = achievement.levels[standing.takenLevels];
        addReward(board, achievement.rewardType, next.reward);
        addGauge(board, percentOf(standing.progress, next.target),
                 formatText("%lld/%lld", standing.progress, next.target));
    }
    return board;
}

hxGxSprite* hxInventoryLayerAchievement::makeCellBg(int index) {
    const int id = static_cast<int>(getCellId(index));
    bool complete = false;
    hxGxSprite* board = getAchievementBoard(id, complete);

    hxGxSprite* claim = ui::addSprite(board, "ui/ui_383", {.at = {201, 80}, .z = 1});
    // The standing is read again because getAchievementBoard passes out only `complete`. Grey
    // means that the next level is not reached yet; a complete board hides the button altogether.
    if (!standingOf(id).hasRewardWaiting()) ui::setGrey(claim);
    claim->setVisible(!complete);
    return board;
}
