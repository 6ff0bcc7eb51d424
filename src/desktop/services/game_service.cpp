/*
 * Keeps the player's scores, achievement percents and sign-out choice in one record of the data
 * folder. The constructor loads the record and defines the game's calls on the root object.
 * Reports pass through keepBest, which writes the record only on an improvement, and the two
 * screens list what it kept. A sign-in reports its result through a native, either at once or
 * after a box is answered.
 */
#include "desktop/services/game_service.h"

#include "data/string_manager.h"
#include "desktop/data_folder.h"
#include "desktop/message_boxes.h"
#include "desktop/services/service.h"
#include "engine/settings.h"
#include "engine/string_helper.h"
#include "online/game_center.h"
#include "platform/base/numeric.h"

namespace desktop {
namespace {

constexpr char kProfileRecord[] = "game_service.json";
constexpr int kSignInCancelled = 1;
// The one leaderboard that counts milliseconds.
constexpr std::size_t kBestTimeBoard = 1;

long long numberOf(const json::Object& reports, const std::string& id) {
    return hxStringHelper::parseLongLong(reports[id].asString());
}

}  // namespace

GameService::GameService(Service& root, const DataFolder& folder, MessageBoxes& boxes)
    : m_folder(folder), m_boxes(boxes) {
    const json::Object profile = folder.read(kProfileRecord);
    // Only the sign-out is remembered. m_isSignedIn starts false in each run, until the game calls
    // gcSignIn.
    m_hasSignedOut = profile["signed_out"].asBool();
    m_scores = profile["scores"].asObject();
    m_achievementPercents = profile["achievements"].asObject();

    root.define("gcSignIn", [this] { signIn(); });
    root.define("gcSignOut", [this] { setSignedIn(false); });
    root.define("gcIsSignedIn", [this] { return m_isSignedIn; });
    root.define("gcGetPlayerId",
                [this] { return m_isSignedIn ? "player-" + m_folder.installationId() : std::string(); });
    root.define("gcReportScore", [this](long long score, const std::string& id) {
        keepBest(m_scores, id, score, id == settings().leaderboardIds[kBestTimeBoard]);
    });
    // The fraction is cut off, so 99.9 is kept as 99 and an unfinished achievement never shows as
    // 100%.
    root.define("gcSubmitAchievement", [this](const std::string& id, double percent) {
        keepBest(m_achievementPercents, id, platform::truncateTo(percent), false);
    });
    root.define("gcShowLeaderboard", [this](const std::string& /*id*/) { showLeaderboards(); });
    root.define("gcShowAchievement", [this] { showAchievements(); });
}

void GameService::signIn() {
    // The state changes before the native is called, so a game that asks gcIsSignedIn from within
    // that call gets the new answer. The box may run this later, so it must not outlive this
    // object.
    const auto finish = [this](bool accepted) {
        setSignedIn(accepted);
        callNative(Java_com_hx_vemo_vemoJNI_processGameCenterAuth, accepted ? kGameCenterSignedIn : kSignInCancelled);
    };
    if (m_hasSignedOut) {
        showOutsideScreen(m_boxes, "sign_in", finish);
    } else {
        finish(true);
    }
}

void GameService::setSignedIn(bool signedIn) {
    m_isSignedIn = signedIn;
    // std::exchange yields the old flag, so the record is written only on a change. On a fresh
    // profile, signing in goes from false to false and writes nothing; signing out goes from false
    // to true and stores.
    if (std::exchange(m_hasSignedOut, !signedIn) != !signedIn) store();
}

void GameService::keepBest(json::Object& reports, const std::string& id, long long value, bool lowerIsBetter) {
    const long long best = numberOf(reports, id);
    // A tie is not stored. With a best time of 61500, a report of 62000 is ignored and 60200
    // replaces it. The has() test lets a first report in whatever its value, as there is no best
    // to measure it against.
    if (reports.has(id) && (lowerIsBetter ? value >= best : value <= best)) return;
    reports[id] = std::to_string(value);
    store();
}

void GameService::showLeaderboards() {
    const auto& ids = settings().leaderboardIds;
    std::string lines;
    for (std::size_t board = 0; board < ids.size(); ++board) {
        // Boards appear in the order of the settings, and those without a report are skipped. A
        // stored id that the settings no longer name stays in the record but isn't listed.
        if (!m_scores.has(ids[board])) continue;
        // Whole seconds are shown for the time board: 61500 becomes 61.
        const long long score = numberOf(m_scores, ids[board]) / (board == kBestTimeBoard ? 1000 : 1);
        lines += getText("host_leaderboard_" + std::to_string(board)) + ": " + std::to_string(score) + "\n";
    }
    showList("host_leaderboards_title", lines);
}

void GameService::showAchievements() {
    const auto& ids = settings().achievementIds;
    std::string lines;
    for (std::size_t slot = 0; slot < ids.size(); ++slot) {
        if (!m_achievementPercents.has(ids[slot])) continue;
        lines += getText("host_achievement_" + std::to_string(slot)) + ": " +
                 std::to_string(numberOf(m_achievementPercents, ids[slot])) + "%\n";
    }
    showList("host_achievements_title", lines);
}

void GameService::showList(const std::string& titleKey, const std::string& lines) {
    // The lines end in a newline, so the extra one leaves a blank line before the closing note.
    // The text for an empty list adds its own newline to match.
    m_boxes.show({.title = getText(titleKey),
                  .text = (lines.empty() ? getText("host_nothing_reported") + "\n" : lines) + "\n" +
                          getText("host_local_profile"),
                  .accept = getText("msg_ok")});
}

void GameService::store() const {
    m_folder.write(kProfileRecord,
                   {{"signed_out", m_hasSignedOut}, {"scores", m_scores}, {"achievements", m_achievementPercents}});
}

}  // namespace desktop
