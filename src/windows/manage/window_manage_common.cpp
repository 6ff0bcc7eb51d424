/*
 * Runs the boards of a management page from layout to payment. A page calls setRowCount and
 * initRequireAssets first, then adds boards, and then fills them through setLevel, setDesc and
 * updateCommonButton. From then on update compares each record in m_boards with the wallet and
 * rebuilds only what has changed. A touch is matched against the rectangles in the same records,
 * and a press that isCanDo allows is paid for before the page's doBoardAction runs.
 */
#include "windows/manage/window_manage_common.h"

#include <algorithm>

#include "data/game_object_data.h"
#include "data/string_manager.h"
#include "engine/logger.h"
#include "engine/screen.h"
#include "engine/text_format.h"
#include "engine/ui/layout.h"
#include "platform/widgets/scroll_view.h"
#include "progress/save.h"

using namespace platform;

namespace {

// In the units of a board, which is scaled to the width of the window.
constexpr float kRowPitch = 152;
constexpr float kTopMargin = 5;
constexpr Rect kIconArea{0, 10, 100, 130};
constexpr Vec2 kIconPosition{10, 95};
constexpr Vec2 kLevelPosition{52, 26};
constexpr Vec2 kDescPosition{111, 140};
constexpr float kDescWidth = 286;
constexpr Vec2 kButtonPosition{400, 16};
constexpr Size kButtonSize{233, 64};
constexpr Vec2 kCostTagPosition{400, 140};
constexpr float kLongestTap = 48;

// In design units: where the button's touch area starts above the board's foot, and how far it reaches beyond it.
constexpr float kButtonTouchRise = 17;
constexpr float kButtonTouchMargin = 20;

constexpr ui::TextStyle kLevelStyle{
    .size = 14, .area = {150, 43}, .align = HAlign::Center, .vAlign = VAlign::Center, .outline = ui::kThickGreyOutline};
constexpr int kFirstLongLevel = 10'000;
constexpr float kLongLevelScale = 0.8f;

float boardScale() {
    return g_fillScale.x;
}

// Takes the pointer by reference and clears it before the node is removed, so the record never
// keeps a pointer to a removed node. Null is accepted.
void removeAndForget(Node*& node) {
    if (node) std::exchange(node, nullptr)->removeFromParent();
}

}  // namespace

bool hxWindowManageCommon::init() {
    // Not swallowed: the scroll view behind follows the same finger.
    addListener({.onTouchBegan = [this](const Touch& touch) { return onTouchBegan(touch); },
                 .onTouchMoved = [this](const Touch& touch) { onTouchMoved(touch); },
                 .onTouchEnded = [this](const Touch& touch) { onTouchEnded(touch); }});
    return ColorLayer::init();
}

// The wallet can change without the page being told, so what is affordable is checked anew on each
// update. The calls return early while nothing differs from what is shown.
void hxWindowManageCommon::update(float /*dt*/) {
    for (int board = 0; board < getBoardCount(); ++board) {
        updateCommonButtonEnableState(board);
        updateCommonButtonAssetLayer(board, false);
    }
}

// Decides both how the button looks and whether a press is accepted, so the two agree. An override
// changes both.
bool hxWindowManageCommon::isCanDo(int board) const {
    const hxCommonBoardData& data = m_boards[board];
    return data.isEnabled && !isMaxLevel(board) && hxSave::getInstance()->isCanUseAsset(data.cost);
}

// At a scale of 1, four rows need 4 * 152 + 5 = 613. In a view 800 high the page becomes 800, so
// that a short list still starts at the top of the view. Call it before addBoardSprite, which
// places the rows from this height.
void hxWindowManageCommon::setRowCount(int count) {
    const float scale = boardScale();
    const float listHeight = static_cast<float>(count) * (kRowPitch * scale) + kTopMargin * scale;
    setContentSize({kDesignWidth * scale, std::max(g_scrollViewSize.height, listHeight)});
    setAnchorPoint(kAnchorBottomLeft);
}

void hxWindowManageCommon::initRequireAssets(int count) {
    const ui::TextStyle descStyle{
        .size = ui::isEnglish() ? 19 : 20, .area = {kDescWidth, 0}, .outline = ui::kThickGreyOutline};

    // A page calls this once: only the records start afresh, the labels and flags are added to what is there.
    m_boards.assign(count, {});
    for (int board = 0; board < count; ++board) {
        m_levelLabels.emplace_back(ui::makeLabel("", kLevelStyle));
        m_descLabels.emplace_back(ui::makeLabel("", descStyle));
        m_maxLevelFlags.push_back(false);
    }
}

Node* hxWindowManageCommon::addBoardSprite(int row) {
    const float scale = boardScale();
    // The y axis points up, so rows are subtracted from the page height: at a scale of 1 and a
    // height of 613, row 0 has its top at 608 and row 1 at 456.
    const float top = getContentSize().height - static_cast<float>(row) * (kRowPitch * scale) - kTopMargin * scale;
    return ui::addSprite(this, "ui/info_bg", {.at = {0, top}, .anchor = kAnchorTopLeft, .scale = scale});
}

hxGxSprite* hxWindowManageCommon::addIcon(Node* sprite, hxGxSprite* icon, float scale) {
    return ui::place(sprite, icon, {.at = kIconPosition, .anchor = kAnchorLeft, .scale = scale});
}

void hxWindowManageCommon::initCommonDesc(Node* sprite, int board) {
    ui::place(sprite, m_levelLabels[board].get(), {.at = kLevelPosition, .anchor = kAnchorCentre});
    ui::place(sprite, m_descLabels[board].get(), {.at = kDescPosition, .anchor = kAnchorTopLeft});
}

// `boardPosition` is the upper-left corner of the board in the page. The button's area is widened
// by the margin on every side: with both scales at 1 and a board at x = 0 whose foot is at 300, it
// starts at (380, 297) and measures 273 by 104.
void hxWindowManageCommon::initCommonButton(Node* sprite, int board, const CVector2<float>& boardPosition) {
    const float scale = boardScale();
    const float margin = kButtonTouchMargin * g_defaultScale.x;
    const Size size = sprite->getContentSize();
    const float foot = boardPosition.y - size.height * scale;

    hxCommonBoardData& data = m_boards[board];
    data.boardSprite = sprite;
    data.boardRect = {boardPosition.x, foot, size.width * scale, size.height * scale};
    data.buttonRect = {boardPosition.x + kButtonPosition.x * scale - margin,
                       foot + kButtonTouchRise * g_defaultScale.x - margin, kButtonSize.width * scale + 2 * margin,
                       kButtonSize.height * scale + 2 * margin};
}

void hxWindowManageCommon::initCommonBoard(Node* sprite, int board) {
    initCommonDesc(sprite, board);
    // The position is the upper-left corner only because addBoardSprite anchors the board there.
    initCommonButton(sprite, board, sprite->getPosition());
}

void hxWindowManageCommon::setLevel(int level, int nextLevel, int board) {
    Label& label = *m_levelLabels[board];
    label.setText(
        formatTextWithin(kBoardLineSize, getText(nextLevel == kNoNextLevel ? "msg_level_max" : "msg_level"), level));
    if (level >= kFirstLongLevel) label.setScale(kLongLevelScale);
}

void hxWindowManageCommon::setDesc(const std::string& text, int board) {
    std::string lines = text;
    std::ranges::replace(lines, '|', '\n');
    m_descLabels[board]->setText(lines);
}

// The record has to be complete before the two refreshes read it. The tag is forced, since a new
// price may be just as affordable as the old one and would otherwise go unnoticed. `enabled` alone
// sets the text colour: a board that is merely too expensive keeps white text.
void hxWindowManageCommon::updateCommonButton(int board, UiButton kind, const hxGameResourceData& cost,
                                              const std::string& costName, bool enabled) {
    m_boards[board].buttonKind = kind;
    m_boards[board].isEnabled = enabled;
    updateRequireAsset(board, cost, costName);
    updateCommonButtonAssetLayer(board, true);
    updateCommonButtonEnableState(board);

    const Color3B textColor = enabled ? kWhite : ui::kDisabledColor;
    m_levelLabels[board]->setColor(textColor);
    m_descLabels[board]->setColor(textColor);
}

void hxWindowManageCommon::offerUnlockOrLevelUp(int board, bool isOpened, const hxGameObjectData& row, bool enabled) {
    if (isOpened) {
        updateCommonButton(board, UiButton::LevelUp, row.upgradeAsset, "", enabled);
    } else {
        updateCommonButton(board, UiButton::Buy, row.buyAsset, "", enabled);
    }
}

void hxWindowManageCommon::updateRequireAsset(int board, const hxGameResourceData& cost, const std::string& costName) {
    m_boards[board].cost = cost;
    m_boards[board].costName = costName;
}

void hxWindowManageCommon::updateCommonButtonEnableState(int board) {
    hxCommonBoardData& data = m_boards[board];
    if (data.buttonKind == UiButton::None) return;
    const bool disabled = !isCanDo(board);
    // The first call for a board always gets past this, because the shown kind starts as None.
    if (data.buttonKind == data.shownButtonKind && disabled == data.isShownDisabled) return;

    removeAndForget(data.buttonSprite);
    data.buttonSprite = ui::place(data.boardSprite, makeUiButton(data.buttonKind, disabled),
                                  {.at = kButtonPosition, .anchor = kAnchorBottomLeft});
    data.shownButtonKind = data.buttonKind;
    data.isShownDisabled = disabled;
}

void hxWindowManageCommon::updateCommonButtonAssetLayer(int board, bool force) {
    hxCommonBoardData& data = m_boards[board];
    const bool affordable = hxSave::getInstance()->isCanUseAsset(data.cost);
    // A board without a tag leaves here even when forced.
    if ((!force && affordable == data.isCostAffordable) || data.costName == kNoCostTag) return;

    removeAndForget(data.costTag);
    // The label sits on the tag that was just removed, so its pointer must go too.
    data.extraLabel = nullptr;
    data.isCostAffordable = affordable;
    // A null result leaves the board without a tag.
    if (Node* tag = makeRequireAssetLayer(data.cost, data.costName)) {
        data.costTag = ui::place(data.boardSprite, tag, {.at = kCostTagPosition, .anchor = kAnchorTopLeft});
    }
}

void hxWindowManageCommon::useAsset(int board) {
    hxSave::getInstance()->useAsset(m_boards[board].cost);
}

// Turns inertia back on, which a tap on a board switches off. The scroll view must have been set
// by then, as showList does.
bool hxWindowManageCommon::onTouchBegan(const Touch& touch) {
    m_touchBeganLocation = touch.location;
    m_scrollView->setInertiaEnabled(true);
    return true;
}

void hxWindowManageCommon::onTouchEnded(const Touch& touch) {
    if (!isTapOnList(touch)) return;

    const Vec2 point = convertToNodeSpace(touch.location);
    Vec2 local;
    // The button is tried first because it lies within its board's rectangle, so a press there
    // would otherwise count as a tap on the board too.
    if (const int pressed = getClickedBoardButton(point); pressed != kNoBoard) {
        hxLogger::log(LogLevel::Debug, "getClickedBoardButton %d", pressed);
        m_scrollView->setInertiaEnabled(false);
        clickBoardButton(pressed);
    } else if (const int tapped = getClickedBoard(point, local); tapped != kNoBoard) {
        hxLogger::log(LogLevel::Debug, "getClickedBoardIcon %d", tapped);
        m_scrollView->setInertiaEnabled(false);
        clickBoard(tapped, local);
    }
}

// Checks again at the moment of the press, so nothing is charged for a board that is disabled, at
// its highest level or too expensive. The cost is taken before doBoardAction, so a page must not
// charge it a second time.
void hxWindowManageCommon::clickBoardButton(int board) {
    if (!isCanDo(board)) {
        ui::playSound(ui::kSoundRefused);
        return;
    }
    useAsset(board);
    doBoardAction(board);
}

// The point comes in pixels and the area is in board units: at a scale of 2, (100, 200) becomes
// (50, 100), which is on the icon.
bool hxWindowManageCommon::isOnIcon(const CVector2<float>& point) {
    return kIconArea.contains(point / boardScale());
}

// A touch counts as a tap if it ends within 48 board units of its start, which is 96 pixels at a
// scale of 2. It must also end inside the visible part of the scroll view, because boards that are
// scrolled out of sight still have their rectangles.
bool hxWindowManageCommon::isTapOnList(const Touch& touch) const {
    return (touch.location - m_touchBeganLocation).length() <= kLongestTap * boardScale() &&
           m_scrollView->getContentRect().contains(m_scrollView->convertToNodeSpace(touch.location));
}

int hxWindowManageCommon::getClickedBoardButton(const CVector2<float>& point) const {
    return findBoard(&hxCommonBoardData::buttonRect, point);
}

// `local` is written only when a board is hit.
int hxWindowManageCommon::getClickedBoard(const CVector2<float>& point, CVector2<float>& local) const {
    const int board = findBoard(&hxCommonBoardData::boardRect, point);
    if (board != kNoBoard) local = point - m_boards[board].boardRect.origin();
    return board;
}

// `area` selects which rectangle of the record is tested, so buttons and boards share one search.
// The first match from the top wins, and a page without records gives kNoBoard.
int hxWindowManageCommon::findBoard(Rect hxCommonBoardData::*area, const CVector2<float>& point) const {
    for (int board = 0; board < getBoardCount(); ++board) {
        if ((m_boards[board].*area).contains(point)) return board;
    }
    return kNoBoard;
}
