/*
 * Requests one ranking and lays it out as rows of order, name and score. The dungeon type chooses
 * the request, while the ranking type chooses the score's title and format; the callers set one of
 * the two to kNone. Nothing is drawn until connectResult gets the successful reply to its own
 * request. initRankingList then reads the rows from g_rankingData and g_myRankingData, not from
 * the result it was called with.
 */
#include "windows/dialogs/account/window_ranking_normal.h"

#include <algorithm>

#include "data/dungeon_data.h"
#include "data/string_manager.h"
#include "engine/code_points.h"
#include "engine/string_helper.h"
#include "engine/ui/time_display.h"
#include "online/network.h"
#include "online/server_state.h"
#include "progress/save.h"

using namespace platform;

namespace {

// The player's own row can come on top of these, which makes fifteen rows at most.
constexpr int kMostLeaders = 14;
constexpr float kOrderX = 30;
constexpr float kNameX = 155;
constexpr float kScoreX = 356;
constexpr float kHeaderY = -66;
constexpr float kFirstRowY = -91;
constexpr float kRowHeight = 24;
constexpr Color3B kOwnRowColor{192, 146, 144};

constexpr int kFontSize = 18;
constexpr int kSmallFontSize = 16;
// The largest order of nine digits; a longer one is drawn in the small font.
constexpr int kLargestPlainOrder = 999'999'999;
constexpr int kLongestPlainName = 16;

}  // namespace

void hxWindowRankingNormal::initWindow(int rankingType, const CVector2<float>& frameCorner, int dungeonType) {
    m_bgPos = frameCorner;
    m_rankingType = rankingType;
    m_dungeonType = dungeonType;
    requestRanking();
}

void hxWindowRankingNormal::menuCallback(MenuItem* sender) {
    const int id = logClick("hxWindowRankingNormal", *sender);
    ui::playSound(ui::kSoundDing);
    closeHost(id);
}

void hxWindowRankingNormal::requestRanking() {
    hxNetwork& network = *hxNetwork::getInstance();
    m_requestSerial =
        m_dungeonType == kNone
            ? network.connect(NET_CMD_RANKING, {{"ranking_type", m_rankingType}}, kGameServer, this, true)
            : network.connect(NET_CMD_DUNGEON_RANKING, {{"dungeon_index", m_dungeonType}}, kGameServer, this, true);
}

void hxWindowRankingNormal::connectResult(int serial, bool success, const std::string& /*body*/,
                                          const std::string& /*tag*/, const json::Value& /*result*/) {
    // After a failed request not even the headers are drawn.
    if (serial == m_requestSerial && success) initRankingList();
}

std::string hxWindowRankingNormal::getScoreTitle() const {
    switch (m_rankingType) {
        case kRankingConquestCount: return getText("rank_title_0");
        case kRankingBestConquestTime: return getText("rank_title_1");
        case kRankingHighestStage: return getText("rank_title_2");
        case kRankingTotalIntelligence: return getText("rank_title_3");
        default:
            // A dungeon's ranking comes here because its ranking type is kNone. The test for kNone
            // has to stand first, as it keeps that value from being looked up as a dungeon. A
            // dungeon that is not serverRun gets an empty title.
            return m_dungeonType != kNone && getDungeonData(m_dungeonType).serverRun ? getText("rank_title_4")
                                                                                     : std::string();
    }
}

void hxWindowRankingNormal::initRankingList() {
    const ui::TextStyle header{.size = 20, .color = kPaper, .area = {256, 100}, .outline = ui::kGreyOutline};
    const auto addHeader = [&](const std::string& text, float x) {
        addText(text, header, {x, kHeaderY}, kAnchorTopLeft, nullptr, kRaisedTextZ);
    };
    addHeader(getText("rank_order"), kOrderX);
    addHeader(getText("rank_name"), kNameX);
    addHeader(getScoreTitle(), kScoreX);

    const hxGameProgressData& player = playerRecord();
    const json::Array& leaders = g_rankingData.asArray();
    const int count = std::min(static_cast<int>(leaders.size()), kMostLeaders);
    bool isPlayerListed = false;
    for (int row = 0; row < count; ++row) {
        const json::Value& leader = leaders[row];
        // The player is recognised by user id, so another player's equal nickname does not colour
        // the wrong row.
        const bool isMe = leader["user_id"].asString() == player.userId;
        isPlayerListed |= isMe;
        // The player's own row prefers the nickname in the save, which shows even if the ranking
        // still carries another. The server's is used when the save has none.
        showRanking(row, isMe, leader["order"].asInt(),
                    isMe && !player.nickname.empty() ? player.nickname : leader["nickname"].asString(),
                    leader["score"].asString());
    }
    const json::Value& own = g_myRankingData;
    // An order of 0 or less gives no row. Otherwise the row goes right below the leaders but keeps
    // its real order: a player ranked 250th stands in the fifteenth row, after 14 leaders, and
    // still shows 250.
    if (!isPlayerListed && own["order"].asInt() > 0)
        showRanking(count, true, own["order"].asInt(), player.nickname, own["score"].asString());
}

void hxWindowRankingNormal::showRanking(int row, bool isMe, int order, const std::string& nickname,
                                        const std::string& score) {
    const auto addCell = [&](const std::string& text, float x, bool isSmall, float width) {
        // Rows count from 0 downwards: row 0 is at y -91, row 1 at -115 and row 14 at -427.
        addText(text,
                {.size = isSmall ? kSmallFontSize : kFontSize,
                 .color = isMe ? kOwnRowColor : kWhite,
                 .area = {width, 30},
                 .vAlign = VAlign::Center,
                 .outline = ui::kGreyOutline},
                {x, kFirstRowY - kRowHeight * static_cast<float>(row)}, kAnchorTopLeft, nullptr, kRaisedTextZ);
    };
    // A nickname of "#" is treated like an empty one.
    const bool isNameless = nickname.empty() || nickname == "#";
    addCell(std::to_string(order), kOrderX, order > kLargestPlainOrder, 0);
    // The size follows the nickname as it was given, so the text that replaces a missing one is
    // drawn in the normal font.
    addCell(isNameless ? getText("msg_000046") : nickname, kNameX, countCodePoints(nickname) > kLongestPlainName, 256);
    // Only the best conquest time is parsed as a number and written as a time; other scores appear
    // as the server's text.
    addCell(
        m_rankingType == kRankingBestConquestTime ? getSmallTimeString(hxStringHelper::parseLongLong(score)) : score,
        kScoreX, false, 0);
}
