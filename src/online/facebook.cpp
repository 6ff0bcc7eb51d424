#include "online/facebook.h"

#include "online/jni/java_object.h"
#include "online/jni/natives.h"
#include "platform/base/main_queue.h"

platform::Weak<hxFacebookListener> g_facebookListener;
hxFacebookLoginData g_facebookLoginData;

namespace {

jni::Object hxFacebookManagerObj;
const jni::Method<void()> hxFacebookManager_login{hxFacebookManagerObj, "login"};
const jni::Method<void()> hxFacebookManager_logout{hxFacebookManagerObj, "logout"};
const jni::Method<bool()> hxFacebookManager_is_loginned{hxFacebookManagerObj, "is_loginned"};
const jni::Method<void()> hxFacebookManager_update_facebook_login_info{hxFacebookManagerObj,
                                                                       "update_facebook_login_info"};

}  // namespace

void JNICALL Java_com_hx_vemo_vemoJNI_nativeSetFacebookManager(JNIEnv* env, jclass, jobject manager) {
    hxFacebookManagerObj.bind(env, manager);
}

void JNICALL Java_com_hx_vemo_vemoJNI_nativechangeLoginState(JNIEnv*, jclass, jint loggedIn, jint other) {
    platform::MainQueue::post([loggedIn, other] {
        if (g_facebookListener) g_facebookListener->changeLoginState(loggedIn == 1, other == 1);
    });
}

void JNICALL Java_com_hx_vemo_vemoJNI_nativeupdateLoginInfo(JNIEnv* env, jclass, jstring id, jstring second,
                                                            jstring third, jboolean ok) {
    const hxFacebookLoginData data{jni::toText(env, id), jni::toText(env, second), jni::toText(env, third)};
    platform::MainQueue::post([data, ok] {
        if (g_facebookListener) g_facebookListener->updateLoginInfo(data, ok == JNI_TRUE);
    });
}

void facebook_login(hxFacebookListener* listener) {
    g_facebookListener = listener;
    hxFacebookManager_login();
}

void facebook_update_facebook_login_info(hxFacebookListener* listener) {
    g_facebookListener = listener;
    hxFacebookManager_update_facebook_login_info();
}

void facebook_logout() {
    hxFacebookManager_logout();
}

bool facebook_is_loginned() {
    return hxFacebookManager_is_loginned();
}
