package com.hx.vemo;

/** The library's natives, as the app declares them. */
final class vemoJNI {
    static native void nativeSetVersion(String version);
    static native void nativeSetVersionString(String text);
    static native void nativeSetGCMID(String id);
    static native void nativeOnPause();
    static native void nativeOnStop();
    static native void nativeOnStart();
    static native void nativeSetKelRoot(Object root);
    static native void nativeOnClickDialogBox(int box, int button);
    static native void nativeSetAndroidFile(Object reader);
    static native void nativeSetArchiveDir(String dir);
    static native void nativeSetStoreKitManager(Object store);
    static native void nativeSetInitedStoreKit(int value);
    static native void nativeOnPurchaseStateChange(int state, String productId, int count);
    static native void nativeOnPurchaseError(
            String productId, int count, String message, String detail, int code, int subCode);
    static native void nativeProductsRequest(
            String title, String priceText, float price, String productId, String currencyCode);
    static native void nativeSetAnalytics(Object analytics);
    static native void nativeSetAdManager(Object ads);
    static native void nativeSetUnityAdManager(Object provider);
    static native void nativeOnVideoCompleted(String placement, boolean skipped);
    static native void nativeSetAdmobManager(Object provider);
    static native void nativeOnAdmobVideoCompleted(String rewardType, int amount);
    static native void nativeOnAdmobVideoClosed();
    static native void nativeSetVungleAdManager(Object provider);
    static native void nativeOnVungleVideoCompleted(int completed);
    static native void processGameCenterAuth(int result);
    static native void nativeSetFacebookManager(Object manager);
    static native void nativechangeLoginState(int loggedIn, int other);
    static native void nativeupdateLoginInfo(String id, String second, String third, boolean ok);
}
