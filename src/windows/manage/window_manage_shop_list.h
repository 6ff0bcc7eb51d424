// One tab of the shop page.
#pragma once

#include "online/rewarded_video.h"
#include "platform/base/weak.h"
#include "windows/manage/window_manage_common.h"

struct hxShopItem;

class hxWindowManageShopList : public hxWindowManageCommon,
                               public hxUnityAdsManagerListener,
                               public hxAdmobManagerListener {
public:
    // Hears of a completed store purchase. The goods are already granted by then.
    void purchase(const hxShopItem& /*item*/, bool /*restored*/) {}
    // Refreshes the boards and the cool-downs of the videos.
    void updateWindow();
};

// The tab that is open, if any.
inline platform::Weak<hxWindowManageShopList> g_windowShopList;
