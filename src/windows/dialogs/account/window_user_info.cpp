/*
 * Shows the player's grade, id and nickname above two blocks of statistics. initWindow builds the
 * labels once, and the frame update then has updateStatistics rewrite the values a few times a
 * second. The value labels are created in the order of kRows and filled by position from
 * listStatistics, so both lists must agree in number and order. The nickname line is rewritten
 * separately, through updateNickname.
 */
#include "windows/dialogs/account/window_user_info.h"

#include "data/string_manager.h"
#include "engine/text_format.h"
#include "engine/ui/number_display.h"
#include "engine/ui/time_display.h"
#include "flow/tutorial.h"
#include "hud/z_order.h"
#include "platform/base/numeric.h"
#include "progress/object_ids.h"
#include "progress/save.h"
#include "windows/dialogs/account/window_input_nickname.h"
#include "windows/dialogs/widget_builders.h"

using namespace platform;

namespace {

constexpr float kRefreshSeconds = 0.25f;
constexpr double kGradeIconScale = 0.6;
constexpr float kProfileX = 153;
constexpr float kDividerY = -156;
constexpr float kFirstRowY = -161;
constexpr float kRowHeight = 23;

// The rows of the two blocks in order: a title, or the place of one of the values below.
struct Row {
    // Null marks a value row: its label starts empty and joins m_statisticsLabels.
    const char* titleKey;
    int zOrder;
};
constexpr int kTextZ = hxWindowCommon::kTextZ;
constexpr int kRaised = hxWindowCommon::kRaisedTextZ;
// Two titles and eleven values. The first eight entries of listStatistics fall under the first
// title, and the last three under the second.
constexpr Row kRows[] = {{"msg_000022", kTextZ}, {nullptr, kRaised},     {nullptr, kRaised}, {nullptr, kRaised},
                         {nullptr, kTextZ},      {nullptr, kTextZ},      {nullptr, kTextZ},  {nullptr, kTextZ},
                         {nullptr, kTextZ},      {"msg_000072", kTextZ}, {nullptr, kRaised}, {nullptr, kTextZ},
                         {nullptr, kTextZ}};

std::string amount(const char* key, long long value) {
    return formatText(getText(key), number_fmt(value, ','));
}

// The span is measured at the moment of the call, so the text moves on with each refresh.
std::string duration(const char* key, const hxNMTimeStamp& since) {
    return formatText(getText(key), getSmallTimeString(since.getPassSeconds()));
}

// The entries follow the null rows of kRows; one more here would index past m_statisticsLabels. A
// minConquerTime below 0 is shown as two dashes, while 0 is still formatted as a time. The total
// of the three soul sources is added with saturation, so it stops at the limit instead of
// wrapping.
std::vector<std::string> listStatistics() {
    const hxGamePlayStatistics& all = playerRecord().gamePlayStatistics;
    return {amount("msg_000013", playerRecord().conquerCount),
            formatText(getText("msg_000019"), all.maxProgressStage),
            formatText(getText("msg_000020"),
                       all.minConquerTime < 0 ? std::string("--") : getSmallTimeString(all.minConquerTime)),
            duration("msg_000014", playerRecord().startGameTime),
            amount("msg_000023", saturatingAdd(saturatingAdd(all.total_soulGainByBattle, all.total_soulGainByQuest),
                                               all.total_soulGainByShop)),
            amount("msg_000010", all.total_soulGainByBattle),
            amount("msg_000015", all.total_soulGainByQuest),
            amount("msg_000024", all.total_killed_npc[Faction::Human]),
            duration("msg_000069", playerRecord().startConquerTime),
            amount("msg_000010", all.current_soulGainByBattle),
            amount("msg_000015", all.current_soulGainByQuest)};
}

}  // namespace

void hxWindowUserInfo::initWindow() {
    initFrame();
    initUserInfo();
    addOkButton();
    addCancelButton();
    hxTutorial::getInstance()->showTutorial(this, TutorialBit::UserInfo);
    // Frame updates begin here; without them the statistics would stay as first filled.
    scheduleUpdate();
}

void hxWindowUserInfo::initUserInfo() {
    initShowUserInfo();
    initShowStatistics();
}

void hxWindowUserInfo::initShowUserInfo() {
    ui::addSprite(this, getBigIconIdByUserGrade(playerRecord().userGrade),
                  {.at = fromFrame(kMargin, -36),
                   .anchor = kAnchorTopLeft,
                   .scale = static_cast<float>(static_cast<double>(ui::scale()) * kGradeIconScale),
                   .z = kRaisedTextZ});
    addText(formatText(getText("msg_000055"), playerRecord().userId), {.size = 20, .area = {kTextWidth, 96}},
            {kProfileX, -46});
    // Created empty, because updateNickname writes the text. It must exist before that call, which
    // uses the pointer without a test.
    m_nicknameLabel =
        addText("", {.size = 20, .area = {560, 128}}, {kProfileX, -76}, kAnchorTopLeft, nullptr, kRaisedTextZ);
    addText(formatText(getText("msg_000045"), std::to_string(playerRecord().userGrade)), {.size = 20},
            {kProfileX, -106}, kAnchorTopLeft, nullptr, kRaisedTextZ);
    updateNickname();
    // The way to a nickname is offered only while there is none.
    if (playerRecord().nickname.empty()) {
        m_nicknameButton = addFrameButton(makeUiButton(UiButton::InputNickname), kNicknameButtonId, {364, -84},
                                          onClick("hxWindowUserInfo", &hxWindowUserInfo::menuCallback));
    }
}

void hxWindowUserInfo::updateNickname() {
    const std::string& nickname = playerRecord().nickname;
    m_nicknameLabel->setText(formatText(getText("msg_000044"), nickname.empty() ? getText("msg_000046") : nickname));
    // The button stays until a nickname change has been stamped. The pointer is cleared as the
    // button is handed over, so a later call cannot hand over the same button again.
    if (playerRecord().lastChangeNicknameTime.isSet()) removeButton(std::exchange(m_nicknameButton, nullptr));
}

void hxWindowUserInfo::initShowStatistics() {
    addDivider(kDividerY);
    float y = kFirstRowY;
    for (const Row& row : kRows) {
        const ui::TextStyle style{
            .size = 18, .color = row.titleKey ? kPaper : kWhite, .area = {560, 128}, .align = HAlign::Center};
        Label* label = addText(row.titleKey ? getText(row.titleKey) : std::string(), style, {kCentreX, y}, kAnchorTop,
                               nullptr, row.zOrder);
        if (!row.titleKey) m_statisticsLabels.push_back(label);
        // Titles and values share one step: the first row lies at -161, the second title, the
        // tenth row, at -161 - 9 * 23 = -368, and the last row at -437.
        y -= kRowHeight;
    }
    // The countdown starts at 0, so a step of 0 already passes the test and the labels are filled
    // before the first frame.
    updateStatistics(0);
}

void hxWindowUserInfo::updateStatistics(float dt) {
    m_secondsToRefresh -= dt;
    if (m_secondsToRefresh > 0) return;
    // The countdown restarts in full, without carrying over what the last frame overshot. With
    // frames of 0.1 s it runs 0.15, 0.05, -0.05, so the labels change every third frame.
    m_secondsToRefresh = kRefreshSeconds;

    const std::vector<std::string> values = listStatistics();
    for (std::size_t i = 0; i < values.size(); ++i) {
        m_statisticsLabels[i]->setText(values[i]);
    }
}

void hxWindowUserInfo::menuCallback(int id) {
    if (id == kNicknameButtonId) hxWindowInputNickname::make(this, kOverlayZ);
}
