// Everything that the Java class com.hx.vemo.vemoJNI, or a host standing in for it, can call in the library.
//
// Service objects, version texts and the storage directory are taken at once and belong before the game's start.
// All other calls may come from any thread: they are queued and reach the game on the main thread in a later frame.
#pragma once

#include <jni.h>

extern "C" {

// The app
JNIEXPORT void JNICALL Java_com_hx_vemo_vemoJNI_nativeSetVersion(JNIEnv* env, jclass, jstring version);
JNIEXPORT void JNICALL Java_com_hx_vemo_vemoJNI_nativeSetVersionString(JNIEnv* env, jclass, jstring text);
JNIEXPORT void JNICALL Java_com_hx_vemo_vemoJNI_nativeSetGCMID(JNIEnv* env, jclass, jstring id);
JNIEXPORT void JNICALL Java_com_hx_vemo_vemoJNI_nativeOnPause(JNIEnv*, jclass);
JNIEXPORT void JNICALL Java_com_hx_vemo_vemoJNI_nativeOnStop(JNIEnv*, jclass);
JNIEXPORT void JNICALL Java_com_hx_vemo_vemoJNI_nativeOnStart(JNIEnv*, jclass);
JNIEXPORT void JNICALL Java_com_hx_vemo_vemoJNI_nativeSetKelRoot(JNIEnv* env, jclass, jobject root);
JNIEXPORT void JNICALL Java_com_hx_vemo_vemoJNI_nativeOnClickDialogBox(JNIEnv*, jclass, jint box, jint button);

// Files
JNIEXPORT void JNICALL Java_com_hx_vemo_vemoJNI_nativeSetAndroidFile(JNIEnv* env, jclass, jobject reader);
JNIEXPORT void JNICALL Java_com_hx_vemo_vemoJNI_nativeSetArchiveDir(JNIEnv* env, jclass, jstring dir);

// Store. A purchase state is 0 for bought and -1 for failed; the store is ready when `value` is 1.
JNIEXPORT void JNICALL Java_com_hx_vemo_vemoJNI_nativeSetStoreKitManager(JNIEnv* env, jclass, jobject store);
JNIEXPORT void JNICALL Java_com_hx_vemo_vemoJNI_nativeSetInitedStoreKit(JNIEnv*, jclass, jint value);
JNIEXPORT void JNICALL Java_com_hx_vemo_vemoJNI_nativeOnPurchaseStateChange(JNIEnv* env, jclass, jint state,
                                                                            jstring productId, jint count);
JNIEXPORT void JNICALL Java_com_hx_vemo_vemoJNI_nativeOnPurchaseError(JNIEnv* env, jclass, jstring productId,
                                                                      jint count, jstring message, jstring detail,
                                                                      jint code, jint subCode);
JNIEXPORT void JNICALL Java_com_hx_vemo_vemoJNI_nativeProductsRequest(JNIEnv* env, jclass, jstring title,
                                                                      jstring priceText, jfloat price,
                                                                      jstring productId, jstring currencyCode);

// Analytics and advertisements
JNIEXPORT void JNICALL Java_com_hx_vemo_vemoJNI_nativeSetAnalytics(JNIEnv* env, jclass, jobject analytics);
JNIEXPORT void JNICALL Java_com_hx_vemo_vemoJNI_nativeSetAdManager(JNIEnv* env, jclass, jobject ads);
JNIEXPORT void JNICALL Java_com_hx_vemo_vemoJNI_nativeSetUnityAdManager(JNIEnv* env, jclass, jobject provider);
JNIEXPORT void JNICALL Java_com_hx_vemo_vemoJNI_nativeOnVideoCompleted(JNIEnv* env, jclass, jstring placement,
                                                                       jboolean skipped);
JNIEXPORT void JNICALL Java_com_hx_vemo_vemoJNI_nativeSetAdmobManager(JNIEnv* env, jclass, jobject provider);
JNIEXPORT void JNICALL Java_com_hx_vemo_vemoJNI_nativeOnAdmobVideoCompleted(JNIEnv* env, jclass, jstring rewardType,
                                                                            jint amount);
JNIEXPORT void JNICALL Java_com_hx_vemo_vemoJNI_nativeOnAdmobVideoClosed(JNIEnv*, jclass);
JNIEXPORT void JNICALL Java_com_hx_vemo_vemoJNI_nativeSetVungleAdManager(JNIEnv* env, jclass, jobject provider);
JNIEXPORT void JNICALL Java_com_hx_vemo_vemoJNI_nativeOnVungleVideoCompleted(JNIEnv*, jclass, jint completed);

// Logins. A sign-in result is 0 for signed in; `loggedIn` is 1 for logged in.
JNIEXPORT void JNICALL Java_com_hx_vemo_vemoJNI_processGameCenterAuth(JNIEnv*, jclass, jint result);
JNIEXPORT void JNICALL Java_com_hx_vemo_vemoJNI_nativeSetFacebookManager(JNIEnv* env, jclass, jobject manager);
JNIEXPORT void JNICALL Java_com_hx_vemo_vemoJNI_nativechangeLoginState(JNIEnv*, jclass, jint loggedIn, jint other);
JNIEXPORT void JNICALL Java_com_hx_vemo_vemoJNI_nativeupdateLoginInfo(JNIEnv* env, jclass, jstring id, jstring second,
                                                                      jstring third, jboolean ok);

}  // extern "C"
