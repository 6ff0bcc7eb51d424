#include "online/jni/banner_ads.h"

#include "online/jni/java_object.h"
#include "online/jni/natives.h"

namespace {

jni::Object hxAdManagerObj;
const jni::Method<void()> hxAdManager_createAD{hxAdManagerObj, "createAD"};
const jni::Method<void()> hxAdManager_removeAd{hxAdManagerObj, "removeAd"};
const jni::Method<void()> hxAdManager_resetAD{hxAdManagerObj, "resetAD"};

}  // namespace

void JNICALL Java_com_hx_vemo_vemoJNI_nativeSetAdManager(JNIEnv* env, jclass, jobject ads) {
    hxAdManagerObj.bind(env, ads);
}

void jni_creaeAD() {
    hxAdManager_createAD();
}

void jni_removeAD() {
    hxAdManager_removeAd();
}

void jni_resetAD() {
    hxAdManager_resetAD();
}
