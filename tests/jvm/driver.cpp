// The game's side of BridgeTest.java.
#include <thread>
#include <utility>

#include "engine/engine_root.h"
#include "online/analytics.h"
#include "online/jni/android_file.h"
#include "online/jni/java_object.h"
#include "online/jni/kel_root.h"
#include "online/store_kit_manager.h"
#include "platform/base/main_queue.h"
#include "support/bridge_listener.h"

namespace {

/// Far more than the local references that the virtual machine lets one native call keep without a warning.
constexpr int kManyCalls = 1000;

// The order of the members matters: the listener keeps a reference to seen and the store is given
// the listener's address, so they are built after what they use and destroyed before it.
struct Game {
    std::vector<std::string> seen;
    hxEngineRoot root;
    BridgeListener listener{seen};
    hxStoreKitManager store{&listener};
};

std::unique_ptr<Game> g_game;

void see(const std::string& line) {
    g_game->seen.push_back(line);
}

jstring takeSeen(JNIEnv* env) {
    std::string lines;
    // Taking the list out leaves an empty one behind, so each report to Java holds just the lines
    // added since the last.
    for (const std::string& line : std::exchange(g_game->seen, {})) {
        lines += line + '\n';
    }
    return jni::toJavaString(env, lines);
}

std::string ask(void (*wrapper)(std::string&)) {
    // The old content shows whether a wrapper really overwrites the caller's string.
    std::string text = "stale";
    wrapper(text);
    return text;
}

void askJava() {
    see(ask(jni_getDeviceName));
    see("model=" + ask(jni_getDeviceModel));
    see("phone=" + ask(jni_getPhoneNumber));
    see(std::to_string(jni_getTotalMem()));
    see(std::to_string(jni_getSdkVersion()));
    see(std::to_string(jni_getSystemVolume()));
    see(std::to_string(jni_isTablet()));
    see(connectHttpServerAndReceiveStringViaGet("url"));
    see(getAssetsFile("present").get());
    see("missing=" + std::to_string(getAssetsFile("missing") != nullptr));
    // The temporary thread is joined at the end of this statement, so its line is in the list
    // before anyone reads it and the two threads do not write at once.
    std::jthread([] { see(ask(jni_getCountryCode)); });
}

void tellJava() {
    // The emoji takes four bytes in UTF-8 and a surrogate pair in a Java string, so it tests the
    // conversion beyond three-byte characters.
    jni_showMessageBox("title", "좀비 🧟", "OK", "", &g_game->listener);
    jni_showToast("bad \xff", 1);
    jni_setSystemVolume(0.5f);
    // The score does not fit in 32 bits and would arrive changed if any step narrowed it.
    gcReportScore(nullptr, 12'345'678'901, "board");
    gcSubmitAchievement(nullptr, "a", 12.5);
    analyticsBuyItem("id", "p", "i", 1.9, 0.99);
    g_game->store.requestBuyProduct("hearts");
}

}  // namespace

extern "C" {

JNIEXPORT jstring JNICALL Java_com_hx_vemo_BridgeTest_start(JNIEnv* env, jclass) {
    // Must come first, since see() and the listener pointers below reach into this object.
    g_game = std::make_unique<Game>();
    g_unityAdsManagerListener = &g_game->listener;
    g_admobManagerListener = &g_game->listener;
    hxVungleAds_showAd(&g_game->listener);
    gcInit(&g_game->listener);
    facebook_login(&g_game->listener);

    std::string text;
    g_game->root.getVersion(text);
    see(text);
    g_game->root.getVersionString(text);
    see(text);
    jni_getRealPath("gp.hx", text);
    see(text);
    return takeSeen(env);
}

JNIEXPORT jstring JNICALL Java_com_hx_vemo_BridgeTest_callJava(JNIEnv* env, jclass) {
    askJava();
    tellJava();
    // Local references normally last until the native method returns, so wrappers that did not
    // release their own would pile them up over these rounds.
    for (int call = 0; call < kManyCalls; ++call) {
        connectHttpServerViaGet("url");
        getAssetsFile("present");
    }
    return takeSeen(env);
}

JNIEXPORT jstring JNICALL Java_com_hx_vemo_BridgeTest_runFrame(JNIEnv* env, jclass) {
    see("frame" + hxEngineRoot::getGCMID());
    platform::MainQueue::runDue();
    // Reading the id on both sides of runDue() shows Java whether a value it sent waited for the
    // queue.
    see("push " + hxEngineRoot::getGCMID());
    return takeSeen(env);
}

JNIEXPORT void JNICALL Java_com_hx_vemo_BridgeTest_stop(JNIEnv*, jclass) {
    // After this see() and takeSeen() have no object to work on, so start must run again before
    // the other calls.
    g_game.reset();
}

}  // extern "C"
