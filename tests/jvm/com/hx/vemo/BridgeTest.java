package com.hx.vemo;

/** Loads the game's library into a real virtual machine and makes calls in both directions. */
public final class BridgeTest {
    // The game's side, in driver.cpp. Each returns what the game has seen since the last call, a line for each thing.
    private static native String start();
    private static native String callJava();
    private static native String runFrame();
    private static native void stop();

    /** The arguments are the paths of the game's library and of the driver's. */
    public static void main(String[] libraries) throws InterruptedException {
        for (String library : libraries) System.load(library);

        Services services = new Services();
        register(services);
        expect(start(), "1.2", "1.2 (test)", "/data/x/gp.hx");

        expect(callJava(), "\uc880\ube44 \ud83e\udddf", "model=", "phone=", "8000000000", "23", "0.250000", "1",
               "url true", "abc", "missing=0", "KR");
        expect(String.join("\n", services.calls) + "\n", "[box, title, \uc880\ube44 \ud83e\udddf, OK, ]",
               "[toast, bad \ufffd, 1]", "[volume, 0.5]", "[score, 12345678901, board]", "[achievement, a, 12.5]",
               "[purchase, id, p, i, 1, 0.99]", "[buy, hearts]");

        Thread ui = new Thread(BridgeTest::report);
        ui.start();
        ui.join();
        expect(runFrame(), "frame", "box 7 1", "store 1", "price   1.500000 hearts USD", "bought hearts 1",
               "failed  declined ", "video shop 0", "reward  3.000000", "closed", "completed 1", "auth 0", "login 10",
               "info id, 1", "push token");

        stop();
        System.out.println("The bridge works.");
    }

    private static void register(Services services) {
        vemoJNI.nativeSetVersion("1.2");
        vemoJNI.nativeSetVersionString("1.2 (test)");
        vemoJNI.nativeSetArchiveDir("/data/x");
        vemoJNI.nativeSetKelRoot(services);
        vemoJNI.nativeSetAndroidFile(services);
        vemoJNI.nativeSetStoreKitManager(services);
        vemoJNI.nativeSetAnalytics(services);
        vemoJNI.nativeSetAdManager(services);
        vemoJNI.nativeSetUnityAdManager(services);
        vemoJNI.nativeSetAdmobManager(services);
        vemoJNI.nativeSetVungleAdManager(services);
        vemoJNI.nativeSetFacebookManager(services);
    }

    private static void report() {
        vemoJNI.nativeOnStart();
        vemoJNI.nativeOnPause();
        vemoJNI.nativeOnStop();
        vemoJNI.nativeOnClickDialogBox(7, 1);
        vemoJNI.nativeSetInitedStoreKit(1);
        vemoJNI.nativeProductsRequest(null, null, 1.5f, "hearts", "USD");
        vemoJNI.nativeOnPurchaseStateChange(0, "hearts", 1);
        vemoJNI.nativeOnPurchaseError(null, 1, "declined", null, 0, 0);
        vemoJNI.nativeOnVideoCompleted("shop", false);
        vemoJNI.nativeOnAdmobVideoCompleted(null, 3);
        vemoJNI.nativeOnAdmobVideoClosed();
        vemoJNI.nativeOnVungleVideoCompleted(1);
        vemoJNI.processGameCenterAuth(0);
        vemoJNI.nativechangeLoginState(1, 0);
        vemoJNI.nativeupdateLoginInfo("id", null, null, true);
        vemoJNI.nativeSetGCMID("token");
    }

    private static void expect(String actual, String... lines) {
        String expected = String.join("\n", lines) + "\n";
        if (!actual.equals(expected)) throw new AssertionError("expected:\n" + expected + "but got:\n" + actual);
    }
}
