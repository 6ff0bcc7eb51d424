package com.hx.vemo;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** Every method that the library looks up on any of its service objects. Calls are written down. */
final class Services {
    final List<String> calls = new ArrayList<>();

    private void note(Object... parts) { calls.add(Arrays.toString(parts)); }

    // The root object
    void openUrl(String url) {}
    int showMessageBox(String title, String text, String yes, String no) { note("box", title, text, yes, no); return 7; }
    void vibrate() {}
    String getDeviceID() { return "id"; }
    String getDeviceName() { return "\uc880\ube44 \ud83e\udddf"; }
    String getDeviceModel() { return null; }
    long getAvailMem() { return 0; }
    long getTotalMem() { return 8_000_000_000L; }
    String getCountryCode() { return "KR"; }
    String getPhoneNumber() { throw new SecurityException("thrown on purpose"); }
    String getNetworkOperatorName() { return ""; }
    String getUUID() { return "uuid"; }
    int getAndroidOsVersion() { return 0; }
    boolean isTablet() { return true; }
    String connectHttpServerAndReceiveStringViaGet(String url, boolean wantAnswer) { return url + " " + wantAnswer; }
    String connectHttpServerAndReceiveStringViaPost(String url, String data, boolean wantAnswer) { return ""; }
    boolean downloadFileFromUrlWrapper(String url, String path) { return false; }
    int getNetworkStatus() { return 0; }
    void scheduleNotificationWithItem(int id, String first, String second, String third, int value) {}
    void cancelNotification(int id) {}
    void cancelAllNotification() {}
    void gc() {}
    void setIdleTimerDisabled(boolean disabled) {}
    void gcReportScore(long score, String board) { note("score", score, board); }
    void gcShowLeaderboard(String board) {}
    void gcShowAchievement() {}
    void gcSubmitAchievement(String id, double percent) { note("achievement", id, percent); }
    void gcSignIn() {}
    void gcSignOut() {}
    boolean gcIsSignedIn() { return false; }
    String gcGetPlayerId() { return ""; }
    float getSystemVolume() { return 0.25f; }
    void setSystemVolume(float volume) { note("volume", volume); }
    void showToast(String text, int duration) { note("toast", text, duration); }
    int getSDKVersion() { return 23; }

    // The asset reader
    byte[] getFileData(String name) { return name.equals("missing") ? null : new byte[] {'a', 'b', 'c'}; }
    int getFileSize() { return 3; }
    boolean isExistAssetFile(String name) { return true; }

    // The store
    void startStoreKit() {}
    boolean isCanUseStore() { return true; }
    boolean requestPurchase(String product) { note("buy", product); return true; }
    boolean requestProductData(String product) { return true; }
    boolean isInitedStoreKit() { return true; }

    // Analytics
    void analyticsTrackPage(String name) {}
    void analyticsTrackPage2(String name, boolean flag) {}
    void analyticsTrackEvent(String category, String action, String label, int value) {}
    void analyticsBuyItem(String id, String product, String item, int quantity, double price) {
        note("purchase", id, product, item, quantity, price);
    }
    void analyticsDispath() {}

    // Banners and videos
    void createAD() {}
    void removeAd() {}
    void resetAD() {}
    void showAd() {}
    boolean isCanShowAd() { return true; }
    void showAdmobAds() {}
    boolean isCanShowAdmobAds() { return true; }
    void admobLoadRequest() {}

    // The social login
    void login() {}
    void logout() {}
    boolean is_loginned() { return false; }
    void update_facebook_login_info() {}
}
