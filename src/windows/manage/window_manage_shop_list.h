// One tab of the shop page. A row is paid for through the store, from the wallet, or by watching a video, after which
// it has a cool-down. The purchase service grants the goods.
#pragma once

#include <string>
#include <vector>

#include "online/rewarded_video.h"
#include "platform/base/weak.h"
#include "progress/shop/shop_item.h"
#include "windows/manage/window_manage_common.h"

enum class ShopTab { Hearts, Resources, Items, Videos };

class hxWindowManageShopList : public hxWindowManageCommon,
                               public hxUnityAdsManagerListener,
                               public hxAdmobManagerListener {
public:
    hxWindowManageShopList();

    void initShop(ShopTab tab);
    void update(float dt) override;
    bool isCanDo(int board) const override;

    // Hears of a completed store purchase. The goods are already granted by then.
    void purchase(const hxShopItem& /*item*/, bool /*restored*/) {}
    // Refreshes the boards and the cool-downs of the videos.
    void updateWindow();

    void OnVideoCompleted(const std::string& placement, bool skipped) override;
    // Comes before the close, if at all.
    void OnAdmobVideoCompleted(const std::string& rewardType, double amount) override;
    void OnAdmobVideoClosed() override;

private:
    void makeBoard(int board);
    void updateBoard();
    void updateBoard(int board);

    void clickBoard(int board, const CVector2<float>& point) override;
    void doBoardAction(int board) override;

    // Videos.

    void addCountdown(int board);
    void updateRemainAdTime(float dt);
    void updateCountdown(int board);
    // The providers load their videos by themselves.
    void checkAndRequestAd(float /*dt*/) {}
    void showAd(int board);
    // False when the provider has no video to show.
    bool doShowAd(AdNetwork provider);
    void endAd(bool watched);
    void completeViewAd();
    void trackAd(const char* outcome) const;

    ShopTab m_tab = ShopTab::Hearts;
    std::vector<hxShopItem> m_items;  // By board.

    float m_countdownSeconds = 0;
    int m_pendingBoard = kNoBoard;  // Whose video was started last.
    std::string m_providerLabel;    // The number of the provider of the video started last, for the analytics.
    bool m_isRewardEarned = false;
};

// The tab that is open, if any.
inline platform::Weak<hxWindowManageShopList> g_windowShopList;
