#include "online/jni/kel_root.h"

#include <cstdint>

#include "engine/engine_root.h"
#include "engine/logger.h"
#include "online/game_center.h"
#include "online/jni/java_object.h"
#include "online/jni/natives.h"
#include "platform/base/main_queue.h"

using platform::MainQueue;

namespace {

jni::Object hxKelRootObj;
const jni::Method<void(std::string)> hxKelRoot_openUrl{hxKelRootObj, "openUrl"};
const jni::Method<int(std::string, std::string, std::string, std::string)> hxKelRoot_showMessageBox{hxKelRootObj,
                                                                                                    "showMessageBox"};
const jni::Method<void()> hxKelRoot_vibrate{hxKelRootObj, "vibrate"};
const jni::Method<std::string()> hxKelRoot_getDeviceID{hxKelRootObj, "getDeviceID"};
const jni::Method<std::string()> hxKelRoot_getDeviceName{hxKelRootObj, "getDeviceName"};
const jni::Method<std::string()> hxKelRoot_getDeviceModel{hxKelRootObj, "getDeviceModel"};
const jni::Method<long long()> hxKelRoot_getAvailMem{hxKelRootObj, "getAvailMem"};
const jni::Method<long long()> hxKelRoot_getTotalMem{hxKelRootObj, "getTotalMem"};
const jni::Method<std::string()> hxKelRoot_getCountryCode{hxKelRootObj, "getCountryCode"};
const jni::Method<std::string()> hxKelRoot_getPhoneNumber{hxKelRootObj, "getPhoneNumber"};
const jni::Method<std::string()> hxKelRoot_getNetworkOperatorName{hxKelRootObj, "getNetworkOperatorName"};
const jni::Method<std::string()> hxKelRoot_getUUID{hxKelRootObj, "getUUID"};
const jni::Method<int()> hxKelRoot_getAndroidOsVersion{hxKelRootObj, "getAndroidOsVersion"};
const jni::Method<bool()> hxKelRoot_isTablet{hxKelRootObj, "isTablet"};
const jni::Method<std::string(std::string, bool)> hxKelRoot_connectHttpServerAndReceiveStringViaGet{
    hxKelRootObj, "connectHttpServerAndReceiveStringViaGet"};
const jni::Method<std::string(std::string, std::string, bool)> hxKelRoot_connectHttpServerAndReceiveStringViaPost{
    hxKelRootObj, "connectHttpServerAndReceiveStringViaPost"};
const jni::Method<bool(std::string, std::string)> hxKelRoot_downloadFileFromUrlWrapper{hxKelRootObj,
                                                                                       "downloadFileFromUrlWrapper"};
const jni::Method<int()> hxKelRoot_getNetworkStatus{hxKelRootObj, "getNetworkStatus"};
const jni::Method<void(int, std::string, std::string, std::string, int)> hxKelRoot_scheduleNotificationWithItem{
    hxKelRootObj, "scheduleNotificationWithItem"};
const jni::Method<void(int)> hxKelRoot_cancelNotification{hxKelRootObj, "cancelNotification"};
const jni::Method<void()> hxKelRoot_cancelAllNotification{hxKelRootObj, "cancelAllNotification"};
const jni::Method<void()> hxKelRoot_gc{hxKelRootObj, "gc"};
const jni::Method<void(bool)> hxKelRoot_setIdleTimerDisabled{hxKelRootObj, "setIdleTimerDisabled"};
const jni::Method<void(long long, std::string)> hxKelRoot_gcReportScore{hxKelRootObj, "gcReportScore"};
const jni::Method<void(std::string)> hxKelRoot_gcShowLeaderboard{hxKelRootObj, "gcShowLeaderboard"};
const jni::Method<void()> hxKelRoot_gcShowAchievement{hxKelRootObj, "gcShowAchievement"};
const jni::Method<void(std::string, double)> hxKelRoot_gcSubmitAchievement{hxKelRootObj, "gcSubmitAchievement"};
const jni::Method<void()> hxKelRoot_gcSignIn{hxKelRootObj, "gcSignIn"};
const jni::Method<void()> hxKelRoot_gcSignOut{hxKelRootObj, "gcSignOut"};
const jni::Method<bool()> hxKelRoot_gcIsSignedIn{hxKelRootObj, "gcIsSignedIn"};
const jni::Method<std::string()> hxKelRoot_gcGetPlayerId{hxKelRootObj, "gcGetPlayerId"};
const jni::Method<float()> hxKelRoot_getSystemVolume{hxKelRootObj, "getSystemVolume"};
const jni::Method<void(float)> hxKelRoot_setSystemVolume{hxKelRootObj, "setSystemVolume"};
const jni::Method<void(std::string, int)> hxKelRoot_showToast{hxKelRootObj, "showToast"};
const jni::Method<int()> hxKelRoot_getSDKVersion{hxKelRootObj, "getSDKVersion"};

/// The engine root's user value that holds a box's listener.
std::string boxKey(int box) {
    return "qmb:" + std::to_string(box);
}

void deliverBoxAnswer(int box, int button) {
    hxLogger::log(LogLevel::Info, "Java_com_hx_vemo_vemoJNI_nativeOnClickDialogBox 1 = %d", box);
    hxEngineRoot* root = hxEngineRoot::getInstance();
    if (!root) return;
    if (auto* listener = static_cast<hxEnginePopupListener*>(root->getUservalue(boxKey(box)))) {
        listener->clickPopupWindow(reinterpret_cast<void*>(std::intptr_t{box}), button);
    }
}

void postLifecycleEvent(void (hxEngineRoot::*event)()) {
    MainQueue::post([event] {
        if (hxEngineRoot* root = hxEngineRoot::getInstance()) (root->*event)();
    });
}

}  // namespace

void JNICALL Java_com_hx_vemo_vemoJNI_nativeSetKelRoot(JNIEnv* env, jclass, jobject root) {
    hxKelRootObj.bind(env, root);
}

void JNICALL Java_com_hx_vemo_vemoJNI_nativeSetVersion(JNIEnv* env, jclass, jstring version) {
    hxEngineRoot::setVersion(jni::toText(env, version));
}

void JNICALL Java_com_hx_vemo_vemoJNI_nativeSetVersionString(JNIEnv* env, jclass, jstring text) {
    hxEngineRoot::setVersionString(jni::toText(env, text));
}

void JNICALL Java_com_hx_vemo_vemoJNI_nativeSetGCMID(JNIEnv* env, jclass, jstring id) {
    MainQueue::post([id = jni::toText(env, id)] { hxEngineRoot::setGCMID(id); });
}

void JNICALL Java_com_hx_vemo_vemoJNI_nativeOnPause(JNIEnv*, jclass) {
    postLifecycleEvent(&hxEngineRoot::onPause);
}

void JNICALL Java_com_hx_vemo_vemoJNI_nativeOnStop(JNIEnv*, jclass) {
    postLifecycleEvent(&hxEngineRoot::onStop);
}

void JNICALL Java_com_hx_vemo_vemoJNI_nativeOnStart(JNIEnv*, jclass) {
    postLifecycleEvent(&hxEngineRoot::onStart);
}

void JNICALL Java_com_hx_vemo_vemoJNI_nativeOnClickDialogBox(JNIEnv*, jclass, jint box, jint button) {
    MainQueue::post([box, button] { deliverBoxAnswer(box, button); });
}

void JNICALL Java_com_hx_vemo_vemoJNI_processGameCenterAuth(JNIEnv*, jclass, jint result) {
    MainQueue::post([result] { gcDeliverSignInResult(result); });
}

void jni_getDeviceID(std::string& out) {
    out = hxKelRoot_getDeviceID();
}

void jni_getDeviceName(std::string& out) {
    out = hxKelRoot_getDeviceName();
}

void jni_getDeviceModel(std::string& out) {
    out = hxKelRoot_getDeviceModel();
}

void jni_getCountryCode(std::string& out) {
    out = hxKelRoot_getCountryCode();
}

void jni_getPhoneNumber(std::string& out) {
    out = hxKelRoot_getPhoneNumber();
}

void jni_getNetworkOperatorName(std::string& out) {
    out = hxKelRoot_getNetworkOperatorName();
}

void jni_getUUID(std::string& out) {
    out = hxKelRoot_getUUID();
}

long long jni_getAvailMem() {
    return hxKelRoot_getAvailMem();
}

long long jni_getTotalMem() {
    return hxKelRoot_getTotalMem();
}

int jni_getAndroidVersion() {
    return hxKelRoot_getAndroidOsVersion();
}

int jni_getSdkVersion() {
    return hxKelRoot_getSDKVersion();
}

int jni_getNetworkStatus() {
    return hxKelRoot_getNetworkStatus();
}

bool jni_isTablet() {
    return hxKelRoot_isTablet();
}

float jni_getSystemVolume() {
    return hxKelRoot_getSystemVolume();
}

void jni_setSystemVolume(float volume) {
    hxKelRoot_setSystemVolume(volume);
}

void jni_setIdleTimerDisabled(bool disabled) {
    hxKelRoot_setIdleTimerDisabled(disabled);
}

void jni_vibrate() {
    hxKelRoot_vibrate();
}

void jni_gc() {
    hxKelRoot_gc();
}

int jni_showMessageBox(const std::string& title, const std::string& text, const std::string& button1,
                       const std::string& button2, hxEnginePopupListener* listener) {
    const int box = hxKelRoot_showMessageBox(title, text, button1, button2);
    if (hxEngineRoot* root = hxEngineRoot::getInstance()) root->setUserValue(boxKey(box), listener);
    return box;
}

void jni_showToast(const std::string& text, int duration) {
    hxKelRoot_showToast(text, duration);
}

void jni_openUrl(const std::string& url) {
    hxKelRoot_openUrl(url);
}

void jni_scheduleNotificationWithItem(int id, const std::string& first, const std::string& second,
                                      const std::string& third, int value) {
    hxKelRoot_scheduleNotificationWithItem(id, first, second, third, value);
}

void jni_cancelNotification(int id) {
    hxKelRoot_cancelNotification(id);
}

void jni_cancelAllNotification() {
    hxKelRoot_cancelAllNotification();
}

void scheduleNotificationWithItem(int id, const std::string& first, const std::string& second, const std::string& third,
                                  int value) {
    jni_scheduleNotificationWithItem(id, first, second, third, value);
}

void cancelNotification(int id) {
    jni_cancelNotification(id);
}

std::string jni_connectHttpServerAndReceiveStringViaGet(const std::string& url, bool wantAnswer) {
    return hxKelRoot_connectHttpServerAndReceiveStringViaGet(url, wantAnswer);
}

std::string jni_connectHttpServerAndReceiveStringViaPost(const std::string& url, const std::string& data,
                                                         bool wantAnswer) {
    return hxKelRoot_connectHttpServerAndReceiveStringViaPost(url, data, wantAnswer);
}

bool jni_downloadFileFromUrlWrapper(const std::string& url, const std::string& path) {
    return hxKelRoot_downloadFileFromUrlWrapper(url, path);
}

std::string connectHttpServerAndReceiveStringViaGet(const std::string& url) {
    return jni_connectHttpServerAndReceiveStringViaGet(url, true);
}

std::string connectHttpServerAndReceiveStringViaPost(const std::string& url, const std::string& data) {
    return jni_connectHttpServerAndReceiveStringViaPost(url, data, true);
}

void connectHttpServerViaGet(const std::string& url) {
    jni_connectHttpServerAndReceiveStringViaGet(url, false);
}

void connectHttpServerViaPost(const std::string& url, const std::string& data) {
    jni_connectHttpServerAndReceiveStringViaPost(url, data, false);
}

bool downloadFileFromUrl(const std::string& url, const std::string& path) {
    return jni_downloadFileFromUrlWrapper(url, path);
}

void jni_gcReportScore(void* /*handle*/, long long score, const std::string& leaderboardId) {
    hxKelRoot_gcReportScore(score, leaderboardId);
}

void jni_gcSubmitAchievement(void* /*handle*/, const std::string& achievementId, double percent) {
    hxKelRoot_gcSubmitAchievement(achievementId, percent);
}

void jni_gcShowLeaderboard(const std::string& leaderboardId) {
    hxKelRoot_gcShowLeaderboard(leaderboardId);
}

void jni_gcShowAchievement() {
    hxKelRoot_gcShowAchievement();
}

void jni_gcSignIn() {
    hxKelRoot_gcSignIn();
}

void jni_gcSignOut() {
    hxKelRoot_gcSignOut();
}

bool jni_gcIsSignedIn() {
    return hxKelRoot_gcIsSignedIn();
}

std::string jni_getPlayerId() {
    return hxKelRoot_gcGetPlayerId();
}
