/*
 * Connects the game with three providers of rewarded videos on the Java side. Java first hands
 * over each provider's object, which is bound here, and the game's calls to query or show a video
 * then go through it. Reports travel the other way: a native function called by Java posts a task
 * to the main queue, and that task notifies the provider's listener. The listener is looked up
 * when the task runs, so one that has gone by then is skipped.
 */
#include "online/rewarded_video.h"

#include "online/jni/java_object.h"
#include "online/jni/natives.h"
#include "platform/base/main_queue.h"

using platform::MainQueue;

// Held weakly, so a listener may be destroyed while a video plays; its pointer then tests as null.
platform::Weak<hxUnityAdsManagerListener> g_unityAdsManagerListener;
platform::Weak<hxAdmobManagerListener> g_admobManagerListener;
platform::Weak<hxVungleAdsManagerListener> g_vungleAdsManagerLisnener;

namespace {

// The object comes before its methods because their initializers name it. It gets its provider
// later, when Java calls the matching native setter.
jni::Object hxUnityAdsObj;
const jni::Method<void()> hxUnityAdsObj_showAd{hxUnityAdsObj, "showAd"};
const jni::Method<bool()> hxUnityAdsObj_isCanShowAd{hxUnityAdsObj, "isCanShowAd"};

jni::Object hxAdmobObj;
const jni::Method<void()> hxAdmobObj_showAdmobAds{hxAdmobObj, "showAdmobAds"};
const jni::Method<bool()> hxAdmobObj_isCanShowAdmobAds{hxAdmobObj, "isCanShowAdmobAds"};
const jni::Method<void()> hxAdmobObj_admobLoadRequest{hxAdmobObj, "admobLoadRequest"};

jni::Object hxVungleAdsObj;
const jni::Method<void()> hxVungleAdsObj_showAd{hxVungleAdsObj, "showAd"};
const jni::Method<bool()> hxVungleAdsObj_isCanShowAd{hxVungleAdsObj, "isCanShowAd"};

}  // namespace

void JNICALL Java_com_hx_vemo_vemoJNI_nativeSetUnityAdManager(JNIEnv* env, jclass, jobject provider) {
    hxUnityAdsObj.bind(env, provider);
}

void JNICALL Java_com_hx_vemo_vemoJNI_nativeOnVideoCompleted(JNIEnv* env, jclass, jstring placement, jboolean skipped) {
    // The Java string is converted before posting, since its local reference is valid only until
    // this native call returns. The task carries its own copy of the text.
    MainQueue::post([placement = jni::toText(env, placement), skipped] {
        if (g_unityAdsManagerListener) g_unityAdsManagerListener->OnVideoCompleted(placement, skipped != JNI_FALSE);
    });
}

bool hxUnityAds_isCanShowUnityAd() {
    return hxUnityAdsObj_isCanShowAd();
}

void hxUnityAds_showAd() {
    hxUnityAdsObj_showAd();
}

void JNICALL Java_com_hx_vemo_vemoJNI_nativeSetAdmobManager(JNIEnv* env, jclass, jobject provider) {
    hxAdmobObj.bind(env, provider);
}

void JNICALL Java_com_hx_vemo_vemoJNI_nativeOnAdmobVideoCompleted(JNIEnv* env, jclass, jstring rewardType,
                                                                  jint amount) {
    // As with the placement above, the reward's type has to become native text before the call
    // returns to Java.
    MainQueue::post([rewardType = jni::toText(env, rewardType), amount] {
        if (g_admobManagerListener) g_admobManagerListener->OnAdmobVideoCompleted(rewardType, amount);
    });
}

void JNICALL Java_com_hx_vemo_vemoJNI_nativeOnAdmobVideoClosed(JNIEnv*, jclass) {
    // Closing is reported apart from completion, in a task of its own, so a listener has to handle
    // each by itself.
    MainQueue::post([] {
        if (g_admobManagerListener) g_admobManagerListener->OnAdmobVideoClosed();
    });
}

bool hxAdmob_isCanShowAd() {
    return hxAdmobObj_isCanShowAdmobAds();
}

void hxAdmob_showAd() {
    hxAdmobObj_showAdmobAds();
}

void hxAdmob_loadRequest() {
    hxAdmobObj_admobLoadRequest();
}

void JNICALL Java_com_hx_vemo_vemoJNI_nativeSetVungleAdManager(JNIEnv* env, jclass, jobject provider) {
    hxVungleAdsObj.bind(env, provider);
}

void JNICALL Java_com_hx_vemo_vemoJNI_nativeOnVungleVideoCompleted(JNIEnv*, jclass, jint completed) {
    MainQueue::post([completed] {
        // Java passes a number here, and any value other than zero counts as completed.
        if (g_vungleAdsManagerLisnener) g_vungleAdsManagerLisnener->OnVungleVideoCompleted(completed != 0);
    });
}

bool hxVungleAds_isCanShowAd() {
    return hxVungleAdsObj_isCanShowAd();
}

void hxVungleAds_showAd(hxVungleAdsManagerListener* listener) {
    // Set before the video is shown, so that a report finds this listener. It replaces the one
    // from an earlier call, which hears nothing further.
    g_vungleAdsManagerLisnener = listener;
    hxVungleAdsObj_showAd();
}
