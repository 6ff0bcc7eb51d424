/*
 * Shows the goods of one shop tab and sells them for real money, for game assets or for watching a
 * video. Board and item share an index, and the item's currency decides how its button looks, when
 * it can be used and what a click does. Assets are settled at once. A video takes a longer path:
 * the board is remembered, the network's callback reports the end, and only then are the goods
 * handed over. Countdown tags are refreshed about once a second from the player record.
 */
#include "windows/manage/window_manage_shop_list.h"

#include "data/string_manager.h"
#include "engine/lib.h"
#include "engine/logger.h"
#include "engine/text_format.h"
#include "engine/ui/layout.h"
#include "engine/ui/time_display.h"
#include "flow/pause_state.h"
#include "hud/game_ui_bottom.h"
#include "hud/popups.h"
#include "online/analytics.h"
#include "platform/base/numeric.h"
#include "progress/shop/purchase.h"
#include "progress/shop/shop.h"
#include "windows/manage/page_records.h"
#include "windows/manage/shop_texts.h"

using namespace platform;

namespace {

constexpr Vec2 kGoodsIconPosition{10, 75};
constexpr float kDrawIconScale = 0.8f;

constexpr float kCountdownStepSeconds = 1;
// What the player record answers for a row whose video was never started.
constexpr int kNeverViewed = -1;
constexpr Vec2 kCountdownPosition{132, 15};
constexpr ui::TextStyle kCountdownStyle{
    .size = 16, .area = {101, 24}, .align = HAlign::Center, .vAlign = VAlign::Center, .outline = ui::kBlackOutline};

// The ids stand in the order in which the boards are shown.
std::vector<int> getShopIds(ShopTab tab) {
    switch (tab) {
        case ShopTab::Hearts: return {1, 2, 3, 4, 5, 6};
        case ShopTab::Resources: return {100, 101, 102, 104};
        case ShopTab::Items: return {300, 301, 302, 303, 304, 305};
        case ShopTab::Videos: return {200, 201, 202, 203};
    }
    // Reached only by a value outside the enum; the empty list makes the page stay without boards.
    return {};
}

// Only the two timed buffs can be running; for other goods this is false.
bool isBuffRunning(ShopItemType type) {
    return (type == ShopItemType::AttackBuff && playerRecord().remainBuffAttackSeconds > 0) ||
           (type == ShopItemType::SpeedBuff && playerRecord().remainBuffSpeedUpSeconds > 0);
}

}  // namespace

hxWindowManageShopList::hxWindowManageShopList() {
    g_windowShopList = this;
}

void hxWindowManageShopList::initShop(ShopTab tab) {
    m_tab = tab;
    for (int id : getShopIds(tab))
        m_items.push_back(hxShop::getInstance()->getShopItem(id));
    // With nothing to sell, no rows or boards are set up.
    if (m_items.empty()) return;

    const int count = static_cast<int>(m_items.size());
    setRowCount(count);
    initRequireAssets(count);
    for (int board = 0; board < count; ++board)
        makeBoard(board);
    updateWindow();
}

void hxWindowManageShopList::update(float dt) {
    hxWindowManageCommon::update(dt);
    updateRemainAdTime(dt);
    checkAndRequestAd(dt);
}

bool hxWindowManageShopList::isCanDo(int board) const {
    const hxShopItem& item = m_items[board];
    // The order of these tests matters. Real money needs no check against the wallet, a running
    // buff blocks both a video and an asset price, and a video depends on its cool-down. What is
    // left is up to the common check.
    if (item.currency == ShopCurrency::Cash) return true;
    if (isBuffRunning(item.type)) return false;
    if (item.currency == ShopCurrency::Ad) return playerRecord().isCanViewAd(item.index);
    return hxWindowManageCommon::isCanDo(board);
}

void hxWindowManageShopList::updateWindow() {
    updateBoard();
    // Passing a whole step makes the countdown due at once: 0.2 seconds already counted become
    // 1.2, which is past the limit of 1.
    updateRemainAdTime(kCountdownStepSeconds);
}

void hxWindowManageShopList::makeBoard(int board) {
    const hxShopItem& item = m_items[board];
    Node* sprite = addBoardSprite(board);
    const float iconScale = item.type == ShopItemType::ItemDraw ? kDrawIconScale : 1;
    ui::addSprite(sprite, item.shop_sprite_id, {.at = kGoodsIconPosition, .anchor = kAnchorLeft, .scale = iconScale});
    initCommonBoard(sprite, board);
    // Set once here, since the redraw of a board changes only its button and tag.
    setDesc(describeShopItem(item), board);
}

void hxWindowManageShopList::updateBoard() {
    for (int board = 0; board < getBoardCount(); ++board)
        updateBoard(board);
}

void hxWindowManageShopList::updateBoard(int board) {
    const hxShopItem& item = m_items[board];
    if (item.currency == ShopCurrency::Cash) {
        updateCommonButton(board, UiButton::Buy, {}, hxPurchase::getInstance()->getPriceString(item.googleplay_pid),
                           true);
    } else if (item.currency == ShopCurrency::Ad) {
        updateCommonButton(board, UiButton::ViewAd, {}, kAdCostName, true);
        // Follows the button update because the label is attached to the board's cost tag.
        addCountdown(board);
    } else if (const Asset asset = item.getPriceAsset(); asset != Asset::None) {
        // The price is cut to a whole number, so 4.9 would cost 4.
        updateCommonButton(board, UiButton::Buy, {asset, truncateTo(item.product_price)}, "", true);
    } else {
        // A mistake in the sheet must not give the goods away.
        updateCommonButton(board, UiButton::Buy, {}, kNoCostTag, false);
    }
}

void hxWindowManageShopList::clickBoard(int board, const CVector2<float>& point) {
    if (!isOnIcon(point)) return;
    hxLogger::log(LogLevel::Debug, "hxWindowManageShopList::clickBoard click icon %d", board);
    ui::playSound(ui::kSoundDing);
    showDetails(g_gameUiBottom.get(), getText(formatText("detail_desc_shop_%d", m_tab)));
}

void hxWindowManageShopList::doBoardAction(int board) {
    const hxShopItem& item = m_items[board];
    hxPurchase* purchases = hxPurchase::getInstance();
    if (item.currency == ShopCurrency::Cash) {
        // Only the start of the purchase is handled here; the refusal sound tells the player that
        // it could not begin.
        if (!purchases->buyItem(item.googleplay_pid, purchases)) ui::playSound(ui::kSoundRefused);
    } else if (item.currency == ShopCurrency::Ad) {
        showAd(board);
    } else {
        purchases->purchaseComplete(item);
        // All boards are redrawn, as a purchase can start a buff that blocks other goods too.
        updateWindow();
    }
}

void hxWindowManageShopList::addCountdown(int board) {
    hxCommonBoardData& data = m_boards[board];
    const int remaining = playerRecord().getAdViewRemainTime(m_items[board].index);
    data.extraLabel = ui::addLabel(data.costTag, getSmallTimeString(remaining), kCountdownStyle,
                                   {.at = kCountdownPosition, .anchor = kAnchorRight});
}

void hxWindowManageShopList::updateRemainAdTime(float dt) {
    m_countdownSeconds += dt;
    // Time is gathered until a full step has passed. Any excess is dropped, so the step is a
    // minimum and not an exact second.
    if (m_countdownSeconds < kCountdownStepSeconds) return;
    m_countdownSeconds = 0;
    for (int board = 0; board < getBoardCount(); ++board) {
        if (m_items[board].currency == ShopCurrency::Ad) updateCountdown(board);
    }
}

void hxWindowManageShopList::updateCountdown(int board) {
    const hxShopItem& item = m_items[board];
    hxCommonBoardData& data = m_boards[board];
    const int passed = playerRecord().getPassTimeAfterViewAd(item.index);
    // No cool-down has begun, so there is nothing to count down.
    if (passed == kNeverViewed) {
        data.costTag->setVisible(false);
        return;
    }
    // The button follows the cool-down every frame by itself. A board whose button does not yet look as the tag is
    // about to is built again, tag and all.
    const int remaining = item.getAdViewRequireSec() - passed;
    // With 300 seconds required and 120 passed, 180 remain. Zero still counts as waiting and is
    // shown; the wait is over only below it.
    if (remaining < 0) {
        // Rebuilding makes a new tag, so the tag is hidden after it and not before.
        if (data.isShownDisabled) updateBoard(board);
        data.costTag->setVisible(false);
        return;
    }
    data.costTag->setVisible(true);
    // Done after showing the tag and before the label is used, since the rebuild replaces the
    // label.
    if (!data.isShownDisabled) updateBoard(board);
    // The tag is also made again when the wallet turns, and its label goes with it.
    if (!data.extraLabel) addCountdown(board);
    data.extraLabel->setText(getSmallTimeString(remaining));
}

void hxWindowManageShopList::showAd(int board) {
    const hxShopItem& item = m_items[board];
    // Clears the result of an earlier video, which would otherwise count for this one.
    m_isRewardEarned = false;
    if (item.currency != ShopCurrency::Ad) return;

    // Every type other than Admob goes to Unity.
    const AdNetwork provider = item.getViewAdType() == AdNetwork::Admob ? AdNetwork::Admob : AdNetwork::Unity;
    // The callbacks do not say which board they belong to, so it is kept for them.
    m_pendingBoard = board;
    // The cool-down starts now, whether or not the video is watched to its end.
    playerRecord().setViewAd(item.index);

    const bool isShowing = doShowAd(provider);
    // Must be set before the first event is tracked, and stays for the one sent when the video
    // ends.
    m_providerLabel = std::to_string(static_cast<int>(provider));
    trackAd("try");
    if (!isShowing) {
        // It is not the player's fault, so the goods are free.
        trackAd("not_exist_ads");
        showNotice(g_gameUiBottom.get(), getText("msg_000004"));
        // Uses the pending board set above, just as a watched video does.
        completeViewAd();
    }
    // The cool-down has begun in either case, so the button and tag have to show it.
    updateBoard(board);
}

bool hxWindowManageShopList::doShowAd(AdNetwork provider) {
    if (provider == AdNetwork::Unity) {
        if (!hxUnityAds_isCanShowUnityAd()) return false;
        // The flag and the listener are set before the video starts, so that both are ready for
        // its callback.
        g_isIgnorePassCheckTime = true;
        g_unityAdsManagerListener = this;
        hxUnityAds_showAd();
        return true;
    }
    if (!hxAdmob_isCanShowAd()) {
        // Nothing is loaded, so a video is requested for a later try, while this one is reported
        // as not shown.
        hxAdmob_loadRequest();
        return false;
    }
    g_isIgnorePassCheckTime = true;
    g_admobManagerListener = this;
    hxAdmob_showAd();
    return true;
}

void hxWindowManageShopList::OnVideoCompleted(const std::string& /*placement*/, bool skipped) {
    // This network reports the end and the outcome in one call, so the video is settled here.
    endAd(!skipped);
}

void hxWindowManageShopList::OnAdmobVideoCompleted(const std::string& /*rewardType*/, double amount) {
    g_pauseTime = hxLib::getTimeMilliSec();
    // Only notes the reward, and the goods follow when the video is closed. An amount of 0.5 would
    // not count, 1 does.
    m_isRewardEarned = amount >= 1;
}

void hxWindowManageShopList::OnAdmobVideoClosed() {
    endAd(m_isRewardEarned);
    // The video just shown is used up, so the next one is requested right away.
    hxAdmob_loadRequest();
}

void hxWindowManageShopList::endAd(bool watched) {
    g_pauseTime = hxLib::getTimeMilliSec();  // The video was no time away.
    // Tracked for both outcomes, while the goods are given only for a video watched to the end.
    trackAd(watched ? "completed" : "skipped");
    if (watched) completeViewAd();
}

void hxWindowManageShopList::completeViewAd() {
    // Without a pending board there is no item to give, and the index would be invalid.
    if (m_pendingBoard != kNoBoard) hxPurchase::getInstance()->purchaseComplete(m_items[m_pendingBoard]);
}

void hxWindowManageShopList::trackAd(const char* outcome) const {
    analyticsTrackEvent("see_ads", m_providerLabel, outcome, 0);
}
