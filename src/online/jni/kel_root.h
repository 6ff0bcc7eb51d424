// Calls into the Java root object, which knows the device and owns the native screens. Until the Java side has
// registered the object every call does nothing and answers zero, false or an empty text.
#pragma once

#include <string>

class hxEnginePopupListener;

// Device
void jni_getDeviceID(std::string& out);
void jni_getDeviceName(std::string& out);
void jni_getDeviceModel(std::string& out);
void jni_getCountryCode(std::string& out);
void jni_getPhoneNumber(std::string& out);
void jni_getNetworkOperatorName(std::string& out);
void jni_getUUID(std::string& out);
long long jni_getAvailMem();
long long jni_getTotalMem();
int jni_getAndroidVersion();
int jni_getSdkVersion();
int jni_getNetworkStatus();
bool jni_isTablet();
float jni_getSystemVolume();
void jni_setSystemVolume(float volume);
void jni_setIdleTimerDisabled(bool disabled);
void jni_vibrate();
void jni_gc();

// Native screens
/// Shows a box (with one button when `button2` is empty) and returns its id. The answer reaches `listener` on the
/// main thread in a later frame, unless the listener has died by then.
int jni_showMessageBox(const std::string& title, const std::string& text, const std::string& button1,
                       const std::string& button2, hxEnginePopupListener* listener);
void jni_showToast(const std::string& text, int duration);
/// This platform has no native progress bar.
inline void jni_showProgressbar(bool /*show*/) {}
void jni_openUrl(const std::string& url);

// Local notifications
void jni_scheduleNotificationWithItem(int id, const std::string& first, const std::string& second,
                                      const std::string& third, int value);
void jni_cancelNotification(int id);
void jni_cancelAllNotification();
void scheduleNotificationWithItem(int id, const std::string& first, const std::string& second, const std::string& third,
                                  int value);
void cancelNotification(int id);

// HTTP through the Java side
std::string jni_connectHttpServerAndReceiveStringViaGet(const std::string& url, bool wantAnswer);
std::string jni_connectHttpServerAndReceiveStringViaPost(const std::string& url, const std::string& data,
                                                         bool wantAnswer);
bool jni_downloadFileFromUrlWrapper(const std::string& url, const std::string& path);
std::string connectHttpServerAndReceiveStringViaGet(const std::string& url);
std::string connectHttpServerAndReceiveStringViaPost(const std::string& url, const std::string& data);
void connectHttpServerViaGet(const std::string& url);
void connectHttpServerViaPost(const std::string& url, const std::string& data);
bool downloadFileFromUrl(const std::string& url, const std::string& path);

// Game service; the game goes through online/game_center.h
void jni_gcReportScore(void* handle, long long score, const std::string& leaderboardId);
void jni_gcSubmitAchievement(void* handle, const std::string& achievementId, double percent);
void jni_gcShowLeaderboard(const std::string& leaderboardId);
void jni_gcShowAchievement();
void jni_gcSignIn();
void jni_gcSignOut();
bool jni_gcIsSignedIn();
std::string jni_getPlayerId();
