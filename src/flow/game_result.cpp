/*
 * Runs a finished stage through one sequence: copy the stage, log it, update the player's record
 * and save, send rankings, then show the banner and leave. initResult() does the bookkeeping in
 * one go, and update() only times the banner and the departure. A dungeon run by the server holds
 * the banner back until setStageResult() or connectResult() brings the reply. A tap and the timer
 * both end in nextStage(), and flags make sure that the banner and the departure each happen once.
 */
#include "flow/game_result.h"

#include <algorithm>

#include "battle/map/game_map.h"
#include "battle/stage/stage_progress.h"
#include "data/dungeon_data.h"
#include "data/item_data_manager.h"
#include "engine/lib.h"
#include "engine/screen.h"
#include "engine/sprites/gx_sprite.h"
#include "engine/sprites/sprite_manager.h"
#include "flow/achievement_manager.h"
#include "flow/game.h"
#include "flow/trophy.h"
#include "flow/tutorial_bits.h"
#include "hud/game_ui_bottom.h"
#include "hud/layer_show_get_bonus.h"
#include "online/analytics.h"
#include "online/network.h"
#include "platform/base/numeric.h"
#include "progress/save.h"

using namespace platform;

namespace {

constexpr int kFirstRegion = 1;
constexpr float kShowSeconds = 1.5f;
// Shorter than kShowSeconds, so a tap can save at most the last half second.
constexpr float kSkippableAfterSeconds = 1.0f;
// Below the top of the screen: the banner's own depth, and a margin.
constexpr float kBannerDepth = 180;
constexpr float kBannerMargin = 20;
constexpr float kBannerScale = 0.8f;

constexpr int kRegionsPerAnalyticsEvent = 10;
constexpr int kLowestRankedRegion = 10;
constexpr long long kRankingIntervalMs = 600'000;

constexpr std::pair<int, long long> kMilestones[] = {
    {10, TutorialBit::Region10}, {100, TutorialBit::Region100}, {300, TutorialBit::Region300}};

}  // namespace

const char* getResultBannerId(bool isWin) {
    return isWin ? "ui/ui_241" : "ui/ui_242";
}

hxGameResult::hxGameResult() {
    g_gameResult = this;
}

void hxGameResult::initResult(bool isWin) {
    m_isWin = isWin;
    // Needs a current map with its stage progress, neither of which is checked, so this must run
    // while the stage still exists.
    m_stage = hxGame::getInstance()->getCurrentGameMap()->getCurrentStageProgress()->getCurrentStageData();
    swallowAllTouches()->onTouchBegan = [this](const Touch&) {
        // m_elapsed stays at 0 until the banner is shown, so a tap cannot skip the wait for the
        // server. Early taps are still swallowed.
        if (m_elapsed >= kSkippableAfterSeconds) nextStage();
        return true;
    };

    // Logged before doClearProcess() because a win raises the dungeon level there: a win at level
    // 3 is logged as 3, not 4.
    logGameResult();
    doClearProcess();
    sendRankingData();
    // Only sendDungeonResult() sets the serial; with a request under way, the reply shows the
    // banner.
    if (m_requestSerial == kNone) initResuiltAnimation();
    scheduleUpdate();
}

void hxGameResult::logGameResult() const {
    const std::string index = std::to_string(m_stage.index);
    if (m_stage.isDungeon) {
        const int level = playerRecord().dungeonProgressData[m_stage.dungeonType].dungeonProgressLevel;
        analyticsTrackEvent(m_isWin ? "dungen_clear" : "dungen_fail", index, std::to_string(level), 0);
    } else if (m_isWin && m_stage.index % kRegionsPerAnalyticsEvent == 0) {
        // Region wins are thinned out: 20 is logged and 25 is not, whereas a dungeon logs both
        // wins and losses.
        analyticsTrackEvent("stage_clear", index, "", 0);
    }
}

void hxGameResult::doClearProcess() {
    const int stageIndex = hxGame::getInstance()->getCurrentStageIndex();
    // The index is -1 until a stage has begun; nothing is then recorded or saved.
    if (stageIndex < kFirstRegion) return;

    if (m_isWin) recordWin(stageIndex);
    if (!m_stage.isDungeon) {
        // A win in region 5 leads to 6 and a loss to 4; a loss in region 1 stays at 1.
        m_nextStageIndex = m_isWin ? stageIndex + 1 : std::max(stageIndex - 1, kFirstRegion);
        playerRecord().currentRegion = m_nextStageIndex;
    }
    // Runs after the win and the new region are recorded, so the achievements are judged on the
    // updated record.
    hxAchievementManager::getInstance()->updateAchievementProgress(true);
    if (m_stage.isDungeon && getDungeonData(m_stage.dungeonType).serverRun) sendDungeonResult();
    hxSave::getInstance()->saveGame();
}

void hxGameResult::recordWin(int stageIndex) {
    if (m_stage.index == kFirstRegion) hxGame::getInstance()->unlockAchievement(Trophy::FirstRegion);

    // Has to be read before setClearRegion() marks the region, or no region would count as a first
    // clear. A dungeon win counts as one each time and so earns the reward again.
    m_isFirstClear = m_stage.isDungeon || !playerRecord().isClearedRegion(stageIndex);
    if (m_isFirstClear && !m_stage.isDungeon) playerRecord().setClearRegion(stageIndex);
    for (const auto& [region, bit] : kMilestones) {
        if (m_isFirstClear && stageIndex == region) netCheckAndSendCompleteTutorial(bit, false);
    }

    // Needs m_isFirstClear, which affects the drop ratio. A dropped item also comes ahead of the
    // assets in the list of rewards.
    dropItem();
    if (m_isFirstClear) getReward();
    showRewards(m_rewards, kShowSeconds);

    if (m_stage.isDungeon) {
        // For a server dungeon this holds only until the reply, whose progress level replaces it
        // in setStageResult().
        ++playerRecord().dungeonProgressData[m_stage.dungeonType].dungeonProgressLevel;
    } else if (int& best = playerRecord().gamePlayStatistics.maxProgressStage; stageIndex > best) {
        best = stageIndex;
        m_isNewBestStage = true;
    }
}

void hxGameResult::dropItem() {
    // The fraction is cut off, so a ratio of 12.7 is tried as 12.
    if (!hxLib::isMatchProbability(truncateTo<int>(m_stage.getDropItemRatio(m_isFirstClear)))) return;
    const int grade = getItemGrade(m_stage.dropItemGrades);
    const int item = hxItemDataManager::getInstance()->getRandomItem(grade, EquipType::Any);
    // An item is shown as a reward only if it was found and the inventory took it.
    if (item < 0 || !playerRecord().addItemToInventory(item, grade, 1, true)) return;

    m_rewards.push_back(hxBonusData::makeItem(item, grade));
    if (g_gameUiBottom) g_gameUiBottom->updateCurrentMenu(BottomPage::Item);
}

void hxGameResult::getReward() {
    for (const Asset asset : {Asset::Heart, Asset::Intelligence}) {
        const long long amount = m_stage.reward.getValue(asset);
        // An amount below 1 is neither shown nor added.
        if (amount < 1) continue;
        m_rewards.push_back(hxBonusData::makeAsset(asset, amount));
        hxSave::getInstance()->addAsset(asset, amount);
    }
}

void hxGameResult::sendDungeonResult() {
    const json::Object params{{"stage_index", m_stage.index},
                              {"dungeon_index", m_stage.dungeonType},
                              {"nickname", playerRecord().nickname},
                              {"is_win", m_isWin ? 1 : 0},
                              {"killed_npc", playerRecord().gamePlayStatistics.killed_npc_in_stage[Faction::Human]}};
    // The serial is kept so that connectResult() can tell this reply from others.
    m_requestSerial = hxNetwork::getInstance()->connect(NET_CMD_DUNGEON_RESULT, params, kGameServer, this, true);
}

// Relies on recordWin() having set m_isNewBestStage. After the first sending, wins within 600000
// ms, or ten minutes, of the last one are passed over.
void hxGameResult::sendRankingData() const {
    if (!m_isWin || m_stage.isDungeon) return;
    const long long now = hxLib::getTimeMilliSec();
    if (g_prevSendRankingDataInGameResultTime != kNone &&
        now - g_prevSendRankingDataInGameResultTime < kRankingIntervalMs)
        return;
    g_prevSendRankingDataInGameResultTime = now;

    const hxGamePlayStatistics& statistics = playerRecord().gamePlayStatistics;
    std::vector<hxRankingData> scores;
    // A new best of 10 is sent, while a new best of 9 is still too low.
    if (m_isNewBestStage && statistics.maxProgressStage >= kLowestRankedRegion) {
        scores.push_back({kRankingHighestStage, statistics.maxProgressStage});
    }
    if (m_stage.reward.getValue(Asset::Intelligence) >= 1) {
        scores.push_back({kRankingTotalIntelligence, statistics.total_intelligence});
    }
    netSendRankingScore(scores);
}

void hxGameResult::setStageResult(const json::Value& record) {
    const int dungeonType = record["dungeon_index"].asInt();
    // An index out of range leaves the record untouched and shows no banner; that is then up to
    // connectResult().
    if (dungeonType < 0 || dungeonType >= kServerDungeonIndexCount) return;

    playerRecord().updateDungeonProgressInfo(dungeonType, record["score"].asInt(), record["play_count"].asInt(),
                                             record["progress_level"].asInt());
    hxSave::getInstance()->saveGame();
    initResuiltAnimation();
}

void hxGameResult::connectResult(int serial, bool /*success*/, const std::string& /*body*/, const std::string& /*tag*/,
                                 const json::Value& /*result*/) {
    // A reply that brought no usable result must not leave the player behind this layer for good.
    if (serial == m_requestSerial) initResuiltAnimation();
}

void hxGameResult::initResuiltAnimation() {
    // One reply may come in through both setStageResult() and connectResult(); the first call
    // shows the banner and the second does nothing.
    if (std::exchange(m_isBannerShown, true)) return;
    m_elapsed = 0;
    hxGxSprite* banner = hxSpriteManager::getInstance()->makeGxsprite(getResultBannerId(m_isWin));
    // The flag is already set, so without a picture the timer still runs and the player moves on.
    if (!banner) return;

    const Size window = getContentSize();
    // With a height of 1280 and a scale of 1, the centre lies at 1280 - 180 - 20 = 1080.
    banner->setPosition(window.width * 0.5f,
                        window.height - kBannerDepth * g_defaultScale.x - kBannerMargin * g_defaultScale.x);
    banner->setAnchorPoint(kAnchorCentre);
    banner->setScale(g_defaultScale.x * kBannerScale);
    addChild(banner);
    m_banner = banner;
}

void hxGameResult::update(float dt) {
    // Removal waits for the next frame because nextStage() can run inside this layer's own touch
    // handler or update. The return keeps the code below from using a layer that may be gone.
    if (std::exchange(m_isRemoveNextFrame, false)) {
        removeFromParent();
        return;
    }
    updateResultAnimation(dt);
    updateResult(dt);
}

// The banner moves by its own actions; this is the place for anything that has to follow it frame by frame.
void hxGameResult::updateResultAnimation(float /*dt*/) {}

void hxGameResult::updateResult(float dt) {
    // Time does not count while a server reply is awaited.
    if (!m_isBannerShown) return;
    m_elapsed += dt;
    if (m_elapsed >= kShowSeconds) nextStage();
}

void hxGameResult::nextStage() {
    // A touch and the timer may both come due before the scene or the layer is gone; the stage starts only once.
    if (std::exchange(m_hasLeft, true)) return;
    if (m_banner) m_banner->removeFromParent();
    m_banner.reset();

    if (m_stage.isDungeon) {
        hxGame::getInstance()->startGame();  // The layer goes with the dungeon's scene.
    } else if (m_nextStageIndex >= 0) {
        // Starts the stage in the running state, so this layer is not taken down with a scene and
        // has to remove itself.
        hxGame::getInstance()->startStage(m_nextStageIndex);
        m_isRemoveNextFrame = true;
    }
}
