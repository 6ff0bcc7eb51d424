// The store, the rewarded videos, the social login and the analytics of a machine that has none of them. Each screen is
// a box that says so and can be accepted or cancelled; analytics go to the log.
#pragma once

#include "desktop/services/service.h"

namespace desktop {

class DataFolder;

class StandIns {
public:
    StandIns(const DataFolder& folder, MessageBoxes& boxes);

private:
    void startStore();
    void startVideos();
    void startSocialLogin();
    void startAnalytics();
    void setLoggedIn(bool loggedIn);

    const DataFolder& m_folder;
    MessageBoxes& m_boxes;
    bool m_isLoggedIn = false;

    Service m_store{Java_com_hx_vemo_vemoJNI_nativeSetStoreKitManager};
    Service m_unityAds{Java_com_hx_vemo_vemoJNI_nativeSetUnityAdManager};
    Service m_admob{Java_com_hx_vemo_vemoJNI_nativeSetAdmobManager};
    Service m_vungle{Java_com_hx_vemo_vemoJNI_nativeSetVungleAdManager};
    Service m_socialLogin{Java_com_hx_vemo_vemoJNI_nativeSetFacebookManager};
    Service m_analytics{Java_com_hx_vemo_vemoJNI_nativeSetAnalytics};
};

}  // namespace desktop
