// The three providers of rewarded videos. Put a listener into the provider's global, then show the video; the outcome
// arrives on the main thread. A provider that has not registered is never ready.
#pragma once

#include <string>

#include "platform/base/weak.h"

class hxUnityAdsManagerListener : public virtual platform::Trackable {
public:
    virtual void OnVideoCompleted(const std::string& placement, bool skipped) = 0;

protected:
    ~hxUnityAdsManagerListener() override = default;
};

class hxAdmobManagerListener : public virtual platform::Trackable {
public:
    virtual void OnAdmobVideoCompleted(const std::string& rewardType, double amount) = 0;
    virtual void OnAdmobVideoClosed() = 0;

protected:
    ~hxAdmobManagerListener() override = default;
};

class hxVungleAdsManagerListener : public virtual platform::Trackable {
public:
    virtual void OnVungleVideoCompleted(bool completed) = 0;

protected:
    ~hxVungleAdsManagerListener() override = default;
};

extern platform::Weak<hxUnityAdsManagerListener> g_unityAdsManagerListener;
extern platform::Weak<hxAdmobManagerListener> g_admobManagerListener;
extern platform::Weak<hxVungleAdsManagerListener> g_vungleAdsManagerLisnener;

bool hxUnityAds_isCanShowUnityAd();
void hxUnityAds_showAd();

bool hxAdmob_isCanShowAd();
void hxAdmob_showAd();
/// Asks the provider to load the next video.
void hxAdmob_loadRequest();

bool hxVungleAds_isCanShowAd();
void hxVungleAds_showAd(hxVungleAdsManagerListener* listener);
