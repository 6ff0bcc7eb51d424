/*
 * Pays the player for the time away, shows what was gained, and starts the game when the window
 * closes. initWindow first settles quest income, the remaining speed-up and the daily streak, then
 * saves, and builds the texts last. The payments leave their results in members, from which the
 * reward display and the texts are made. The time away has to be read before the save, because it
 * is measured from the last save time.
 */
#include "windows/dialogs/game/window_reward_pass_time.h"

#include <algorithm>
#include <array>
#include <limits>

#include "data/game_object_data.h"
#include "data/string_manager.h"
#include "engine/screen.h"
#include "engine/text_format.h"
#include "engine/ui/number_display.h"
#include "engine/ui/time_display.h"
#include "flow/achievement_manager.h"
#include "flow/game.h"
#include "hud/layer_show_get_bonus.h"
#include "hud/z_order.h"
#include "platform/base/numeric.h"
#include "progress/object_ids.h"
#include "progress/save.h"

using namespace platform;

namespace {

// Hearts by day of the streak, with the day minus 1 as index: day 1 pays 2 and day 7 pays 10.
constexpr std::array kStreakHearts{2, 3, 4, 5, 6, 8, 10};
// Of a speed-up that a video paid for, this much runs out for every second away.
constexpr double kSpeedUpDecay = 0.5;
constexpr float kRewardSeconds = 3;
constexpr Color3B kStreakColor{71, 131, 235};

// Adds in place and stops at the limit of the type instead of wrapping.
void raise(long long& total, long long amount) {
    total = saturatingAdd(total, amount);
}

}  // namespace

void hxWindowRewardPassTime::initWindow() {
    initFrame();
    addOkButton();
    addCancelButton();
    listenForBackKey();

    doRewardPassTime();
    checkContinusConnectionAndReward();
    hxSave::getInstance()->resetDungeonPlayCount();
    hxAchievementManager::getInstance()->updateAchievementProgress(true);
    showGains();
    hxSave::getInstance()->saveGame();  // It stamps the time, so that this absence is never paid twice.
    addTexts();
}

// The play states pass the key on to their dialogs, but the loading state does not hear it.
void hxWindowRewardPassTime::listenForBackKey() {
    addListener({.onKeyReleased = [this](Key key) {
        if (isBackButton(key)) hxGame::getInstance()->clickBackButton(this);
    }});
}

void hxWindowRewardPassTime::closeWindow() {
    hxWindowCommon::closeWindow();
    // Whichever way the window is closed, the game starts from here; without this call the player
    // would not get past the dialog.
    hxGame::getInstance()->startGame();
}

void hxWindowRewardPassTime::doRewardPassTime() {
    // Set before the loop, because each quest reads it.
    m_awaySeconds = playerRecord().lastSaveTime.getPassSeconds();
    for (int quest = 0; quest < kQuestCount; ++quest) {
        doRewardPassTime(quest);
    }
    // A speed-up paid for with hearts does not run down while the player is away. Otherwise 600 s
    // left and 300 s away give 600 - 150 = 450, and 1200 s away or more leave 0.
    if (!playerRecord().remainBuffByHearts) {
        float& remaining = playerRecord().remainBuffSpeedUpSeconds;
        remaining = std::max(0.0f, static_cast<float>(remaining - m_awaySeconds * kSpeedUpDecay));
    }
}

void hxWindowRewardPassTime::doRewardPassTime(int quest) {
    hxQuestUpgradeData& record = playerRecord().questUpgradeData[quest];
    if (!record.isOpened) return;
    const hxGameObjectData data = record.getQuestObjectData(quest);
    const float cycle = data.spawnTimeInterval;
    // Only the time away is capped. Progress from before the absence is kept and counts on top.
    record.progressTime += static_cast<float>(std::min(m_awaySeconds, MAX_AWAY_AUTO_TIME_HOUR * kSecondsPerHour));

    hxSave& save = *hxSave::getInstance();
    // The upgrade value is a percentage: 150 gives 1.5, so a population of 10 yields 15 souls per
    // cycle.
    const float ratio = static_cast<float>(save.getMainUpgradeValue(MainUpgrade::QuestIncome, false)) * 0.01f;
    // The second test ends the loop for a cycle that is 0, or too short to make a difference to the float.
    while (record.progressTime > cycle && record.progressTime - cycle < record.progressTime) {
        // Pays one cycle per round. With a cycle of 10, a progress of 35 pays three times and
        // keeps 5. A progress of 30 pays twice and keeps 10, because the comparison is strict;
        // that rest stays in the record.
        record.progressTime -= cycle;
        const long long reward = truncateTo(static_cast<float>(data.population) * ratio);
        raise(playerRecord().killedPopulation, reward);
        const long long wallet = save.getAsset(Asset::Soul);
        // Hands over only what still fits: with the wallet 5 below the limit and a reward of 20,
        // addAsset receives 5.
        save.addAsset(Asset::Soul, saturatingAdd(wallet, reward) - wallet);
        raise(m_awaySouls, reward);
        raise(playerRecord().gamePlayStatistics.current_soulGainByQuest, reward);
        raise(playerRecord().gamePlayStatistics.total_soulGainByQuest, reward);
    }
}

void hxWindowRewardPassTime::checkContinusConnectionAndReward() {
    // Counted from the UTC midnight that began the day of the last check, not from the check
    // itself. A check at 22:00 and a return at 01:00 the next day give 25 hours, which is a new
    // day although only three hours have passed. Less than 24 hours means the same day, and
    // nothing is paid.
    const int sinceThatMidnight = playerRecord().checkDailyConnectionTime.getPassSecondsAfterUTC0();
    if (sinceThatMidnight >= 0 && sinceThatMidnight < kSecondsPerDay) return;

    playerRecord().checkDailyConnectionTime = getNMTimeStamp();
    int& days = playerRecord().continuationConnectDay;
    // The last check lies ahead of the present time. The count falls to 0 and no hearts are paid,
    // but the stamp has already been moved to now, so the next day counts normally.
    if (sinceThatMidnight < 0) {
        days = 0;
        return;
    }
    // At least one whole day was missed, so the streak starts over at day 1.
    if (sinceThatMidnight >= 2 * kSecondsPerDay) {
        days = 1;
    } else if (days < std::numeric_limits<int>::max()) {
        ++days;
    }
    // A count that a damaged save left below 0 still lands on a day of the week.
    const int week = static_cast<int>(kStreakHearts.size());
    // Folds the count into a week: 8 becomes day 1, and 7 gives 0, which the next line turns into
    // day 7. The second modulo handles negative counts: -3 gives (-3 + 7) % 7 = 4.
    m_streakDay = ((days % week) + week) % week;
    if (m_streakDay == 0) m_streakDay = week;
    m_streakHearts = kStreakHearts[m_streakDay - 1];
    hxSave::getInstance()->addAsset(Asset::Heart, m_streakHearts);
}

void hxWindowRewardPassTime::showGains() {
    std::vector<hxBonusData> gains;
    if (m_streakHearts > 0) gains.push_back(hxBonusData::makeAsset(Asset::Heart, m_streakHearts));
    if (m_awaySouls > 0) gains.push_back(hxBonusData::makeAsset(Asset::Soul, m_awaySouls));
    // With nothing gained there is no reward display, only the window with its texts.
    if (!gains.empty()) showRewards(gains, kRewardSeconds, this, kOverlayZ);
}

void hxWindowRewardPassTime::addTexts() {
    const auto addLine = [this](float y, int size, Color3B color, const std::string& text) {
        addText(text, {.size = size, .color = color, .area = {560, 128}}, {kMargin, y});
    };
    addLine(-66, 22, kWhite, formatTextWithin(kLongFormattedTextSize, getText("msg_000005")));
    addLine(-140, 22, kWhite,
            formatTextWithin(kLongFormattedTextSize, getText("msg_000006"), getSmallTimeString(m_awaySeconds)));
    addLine(-180, 22, kWhite,
            formatTextWithin(kLongFormattedTextSize, getText("msg_000007"), number_fmt(m_awaySouls, ',')));
    // m_streakHearts is above 0 only if this opening paid the streak, so a second visit on the
    // same day leaves the block out. The lines below keep their places either way.
    if (m_streakHearts > 0) {
        addDivider(-220);
        addLine(-240, 20, kStreakColor, formatTextWithin(kLongFormattedTextSize, getText("msg_000052"), m_streakDay));
        addLine(-270, 20, kStreakColor,
                formatTextWithin(kLongFormattedTextSize, getText("msg_000054"), m_streakHearts));
        addLine(-300, 20, kStreakColor,
                formatTextWithin(kLongFormattedTextSize, getText("msg_000053"), MAX_CONTINUS_CONNECT_DAY));
    }
    addLine(-350, 22, kYellow,
            formatTextWithin(kLongFormattedTextSize, getText("msg_000008"), MAX_AWAY_AUTO_TIME_HOUR));
    addLine(-404, 22, kYellow,
            formatTextWithin(kLongFormattedTextSize, getText("msg_000081"), MAX_AWAY_AUTO_TIME_HOUR));
}
