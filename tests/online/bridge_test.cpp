/*
 * Tests the native half of the Java bridge without a virtual machine, with C++ objects in place of
 * the Java ones. Calls from the game go out to FakeJavaRoot or to a Service that a test registers;
 * calls from Java are made by invoking the exported native functions directly. What Java reports
 * does not reach a listener at once but waits in MainQueue, and nextFrame() runs that queue and
 * returns what was heard. Several tests destroy a listener between the report and the frame, to
 * check that its life is judged when the work runs.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/engine_root.h"
#include "engine/file.h"
#include "engine/tiny_xml_system.h"
#include "online/analytics.h"
#include "online/jni/android_file.h"
#include "online/jni/kel_root.h"
#include "online/jni/natives.h"
#include "online/kakao_manager.h"
#include "online/login_manager.h"
#include "online/store_kit_manager.h"
#include "platform/base/main_queue.h"
#include "support/bridge_listener.h"
#include "support/fake_java_root.h"
#include "support/test_environment.h"

using jni::NativeString;
using platform::MainQueue;
using std::string;
using std::to_string;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Calls = std::vector<string>;

/// A service object that is registered for as long as it lives.
class Service : public jni::NativeObject {
public:
    using Native = void (*)(JNIEnv*, jclass, jobject);

    // Only stores the registration function. Registering is left to enrol(), so a test can define
    // the methods first.
    explicit Service(Native native) : m_native(native) {}
    // Registering null takes the object away from the bridge, so that later tests do not call into
    // one that is gone.
    ~Service() { m_native(jni::nativeEnv(), nullptr, nullptr); }
    void enrol() { m_native(jni::nativeEnv(), nullptr, handle()); }

private:
    Native m_native;
};

class Bridge : public testing::Test {
protected:
    ~Bridge() override {
        // Work left in the queue may refer to objects of this test, so it is dropped before the
        // next one can run it. The count then shows whether a call kept a local reference.
        MainQueue::clear();
        EXPECT_EQ(jni::nativeLocalCount(), 0u) << "leaked references";
    }

    /// What the listeners hear in the next frame; nothing may have reached them before it.
    Calls nextFrame() {
        // A line that is already here would mean that a report called its listener directly,
        // perhaps on Java's thread, instead of waiting for the queue.
        EXPECT_THAT(calls, IsEmpty());
        MainQueue::runDue();
        return std::exchange(calls, {});
    }

    TestEnvironment environment;
    hxEngineRoot root;
    FakeJavaRoot java;
    JNIEnv* const env = jni::nativeEnv();
    Calls calls;
    // Declared after calls, which it writes to, and held by pointer so that a test can destroy it
    // while reports are still queued.
    std::unique_ptr<BridgeListener> listener = std::make_unique<BridgeListener>(calls);
};

TEST_F(Bridge, UnregisteredObjectsAndMissingMethodsDoNothing) {
    // A failed query has to empty the caller's string, not leave old text that looks like an
    // answer.
    string model = "stale";
    jni_getDeviceModel(model);
    EXPECT_EQ(model, "");
    EXPECT_EQ(getAssetsFile("a"), nullptr);
    EXPECT_FALSE(hxAdmob_isCanShowAd());
    EXPECT_FALSE(hxStoreKitManager::isCanUseStore());
    analyticsTrackPage("st_game");
}

TEST_F(Bridge, TextsSurviveTheCrossingAndBrokenOnesAreMended) {
    // The last text ends after two bytes of a three-byte character. Both bytes together become one
    // replacement character, as the single bad byte does.
    for (const char* text : {"", "좀비 🧟", "bad \xff byte", "cut \xec\xa2"}) {
        jni_showMessageBox("", text, "", "", nullptr);
    }
    EXPECT_EQ(java.boxes[0].text, "");
    EXPECT_EQ(java.boxes[1].text, "좀비 🧟");
    EXPECT_EQ(java.boxes[2].text, "bad \uFFFD byte");
    EXPECT_EQ(java.boxes[3].text, "cut \uFFFD");

    // Each half of a surrogate pair stands alone here, which a Java string can hold but UTF-8
    // cannot express, so each becomes U+FFFD and the letter between them stays.
    const jchar loneSurrogates[] = {0xdc00, 'a', 0xd800};
    const jstring broken = env->NewString(loneSurrogates, 3);
    EXPECT_EQ(jni::toText(env, broken), "\uFFFDa\uFFFD");
    // The test made this reference itself and must release it, or the fixture would count it as
    // leaked.
    env->DeleteLocalRef(broken);
}

TEST_F(Bridge, AssetsArriveAsTexts) {
    Service reader(Java_com_hx_vemo_vemoJNI_nativeSetAndroidFile);
    reader.define("getFileData", [](string name) -> jni::Bytes {
        if (name == "missing") return std::nullopt;
        // The zero in the middle shows what happens to content that is not plain text.
        return name == "empty" ? std::vector<char>() : std::vector<char>{'a', 'b', 0, 'c'};
    });
    // The reader's own word on the size of what it read last, which the game takes as it is.
    reader.define("getFileSize", [] { return 40; });
    reader.enrol();

    // Five bytes are compared, to look past the end of the text. It stops at the first zero, and
    // the "c" behind it does not appear.
    EXPECT_EQ(string(getAssetsFile("binary").get(), 5), string("ab\0\0\0", 5));
    EXPECT_STREQ(getAssetsFile("empty").get(), "");
    EXPECT_EQ(getAssetsFile("missing"), nullptr);

    int size = 0;
    // The text and the size come from different sources: the text is cut to 2 characters while the
    // size remains the reader's 40.
    EXPECT_EQ(hxFile::getResourceFileData("binary", size), "ab");
    EXPECT_EQ(size, 40);
}

TEST_F(Bridge, AnXmlAssetIsAsLongAsTheReaderSays) {
    Service reader(Java_com_hx_vemo_vemoJNI_nativeSetAndroidFile);
    const string list = "<a/><b/>";
    int size = 0;
    reader.define("getFileData",
                  [&](string /*name*/) -> jni::Bytes { return std::vector<char>(list.begin(), list.end()); });
    reader.define("getFileSize", [&] { return size; });
    reader.enrol();

    // A size past the end of the text reads only zeros there.
    for (const auto& [reported, hasSecond] : {std::pair{4, false}, {8, true}, {40, true}}) {
        // "<a/>" takes 4 characters, so a reported size of 4 hides the second element and 8
        // includes it. At 40 the parser must stop at the zeros instead of failing on them.
        size = reported;
        hxTinyXmlSystem xml;
        ASSERT_TRUE(xml.loadFile("list.xml", true)) << reported;
        EXPECT_TRUE(xml.getFirstChildElement("a"));
        EXPECT_EQ(xml.getFirstChildElement("b") != nullptr, hasSecond) << reported;
    }
    // An empty document is an error that is reported to the log, unlike the longer sizes above,
    // which load quietly.
    size = 0;
    EXPECT_FALSE(hxTinyXmlSystem().loadFile("list.xml", true));
    EXPECT_THAT(environment.log.errors(), ElementsAre("TiXml fail TIXML_ERROR_DOCUMENT_EMPTY"));
}

TEST_F(Bridge, ReadLineWalksATextToItsEnd) {
    Calls lines;
    char line[8];
    // readLine() copies one line and returns where the next begins, or null when there is none
    // left. The "\\r" is dropped, and the empty line is kept as a line of its own.
    for (const char* next = "ab\r\n\ncd"; (next = readLine(next, line));) {
        lines.push_back(line);
    }
    EXPECT_THAT(lines, ElementsAre("ab", "", "cd"));
}

TEST_F(Bridge, BoxAnswerFromAnotherThreadWaitsForTheFrameAndSkipsTheDead) {
    auto doomed = std::make_unique<BridgeListener>(calls);
    jni_showMessageBox("", "", "", "", doomed.get());
    jni_showMessageBox("", "", "", "", listener.get());
    std::thread([] {
        // Box 0 belongs to the doomed listener, box 1 to the living one, and no box 7 was shown,
        // so its answer has nobody to go to.
        for (const std::size_t box : {0, 1, 7}) {
            FakeJavaRoot::answer(box, 1);
        }
    }).join();
    // The answer for this listener has already been given but not yet delivered, so the check for
    // life has to happen in the frame.
    doomed.reset();
    EXPECT_THAT(nextFrame(), ElementsAre("box 2 1"));
}

TEST_F(Bridge, StoreReportsReachTheLivingManagersListener) {
    auto store = std::make_unique<hxStoreKitManager>(listener.get());
    Java_com_hx_vemo_vemoJNI_nativeSetInitedStoreKit(env, nullptr, 2);
    Java_com_hx_vemo_vemoJNI_nativeProductsRequest(env, nullptr, NativeString("Hearts"), NativeString("$1"), 1.5f,
                                                   NativeString("p"), NativeString("USD"));
    // The null product arrives as an empty text, which leaves the two spaces in "bought  1".
    Java_com_hx_vemo_vemoJNI_nativeOnPurchaseStateChange(env, nullptr, 0, nullptr, 1);
    // State 1 produces no line at all, whereas state 0 reports a purchase and -1 a failure.
    Java_com_hx_vemo_vemoJNI_nativeOnPurchaseStateChange(env, nullptr, 1, NativeString("ignored"), 1);
    Java_com_hx_vemo_vemoJNI_nativeOnPurchaseStateChange(env, nullptr, -1, NativeString("p"), 1);
    Java_com_hx_vemo_vemoJNI_nativeOnPurchaseError(env, nullptr, NativeString("p"), 1, NativeString("m"),
                                                   NativeString("d"), 3, 4);
    EXPECT_THAT(nextFrame(),
                ElementsAre("store 0", "price Hearts $1 1.500000 p USD", "bought  1", "failed p  ", "failed p m d"));

    Java_com_hx_vemo_vemoJNI_nativeSetInitedStoreKit(env, nullptr, 1);
    // The listener is still alive here. The report is dropped because the manager it was meant for
    // is gone.
    store.reset();
    EXPECT_THAT(nextFrame(), IsEmpty());
}

TEST_F(Bridge, VideoAndLoginReportsReachTheirListenersOnlyWhileTheyLive) {
    g_unityAdsManagerListener = listener.get();
    g_admobManagerListener = listener.get();
    hxVungleAds_showAd(listener.get());
    facebook_login(listener.get());
    const auto report = [this] {
        Java_com_hx_vemo_vemoJNI_nativeOnVideoCompleted(env, nullptr, NativeString("shop"), JNI_TRUE);
        Java_com_hx_vemo_vemoJNI_nativeOnAdmobVideoCompleted(env, nullptr, nullptr, 3);
        Java_com_hx_vemo_vemoJNI_nativeOnAdmobVideoClosed(env, nullptr);
        // The repeated report must come through as a second "closed"; equal reports are not
        // merged.
        Java_com_hx_vemo_vemoJNI_nativeOnAdmobVideoClosed(env, nullptr);
        Java_com_hx_vemo_vemoJNI_nativeOnVungleVideoCompleted(env, nullptr, 2);
        Java_com_hx_vemo_vemoJNI_nativechangeLoginState(env, nullptr, 1, 2);
        Java_com_hx_vemo_vemoJNI_nativeupdateLoginInfo(env, nullptr, NativeString("id"), nullptr, nullptr, JNI_TRUE);
    };

    report();
    EXPECT_THAT(nextFrame(), ElementsAre("video shop 1", "reward  3.000000", "closed", "closed", "completed 1",
                                         "login 10", "info id, 1"));
    report();
    // The listener dies while a full round of reports is waiting, and the global pointers set
    // above must not lead the queue to it.
    listener.reset();
    EXPECT_THAT(nextFrame(), IsEmpty());
}

TEST_F(Bridge, SignInResultGoesToItsRequesterOnceAndOtherwiseToTheHub) {
    Calls dialogCalls;
    auto dialog = std::make_unique<BridgeListener>(dialogCalls);
    gcInit(listener.get());

    gcSignIn(dialog.get());
    // The first result answers the dialog's request and uses it up, so the second one goes to the
    // listener given to gcInit().
    Java_com_hx_vemo_vemoJNI_processGameCenterAuth(env, nullptr, 0);
    Java_com_hx_vemo_vemoJNI_processGameCenterAuth(env, nullptr, 1);
    EXPECT_THAT(nextFrame(), ElementsAre("auth 1"));
    EXPECT_THAT(dialogCalls, ElementsAre("auth 0"));

    gcSignIn(dialog.get());
    // With the requester gone its result is not lost but falls to the hub's listener.
    dialog.reset();
    Java_com_hx_vemo_vemoJNI_processGameCenterAuth(env, nullptr, 2);
    EXPECT_THAT(nextFrame(), ElementsAre("auth 2"));
}

TEST_F(Bridge, AnalyticsTagOnlyTheFirstTextAndObeyTheSwitch) {
    Service analytics(Java_com_hx_vemo_vemoJNI_nativeSetAnalytics);
    analytics.define("analyticsTrackPage2", [&](string name, bool) { calls.push_back(name); });
    analytics.define("analyticsTrackEvent", [&](string category, string action, string label, int value) {
        calls.push_back(category + " " + action + " " + label + " " + to_string(value));
    });
    analytics.define("analyticsBuyItem", [&](string id, string product, string, int quantity, double) {
        calls.push_back(id + " " + product + " " + to_string(quantity));
    });
    analytics.enrol();

    analyticsSetTag("t/");
    // The round with the switch off must leave no calls, so the three expected lines come from the
    // second round.
    for (const bool use : {false, true}) {
        setUseAnalytics(use);
        analyticsTrackPage("page");
        analyticsTrackEvent("c", "a", "l", 4);
        // The quantity reaches Java as an int, so 1.9 is cut to the 1 in the expected line.
        analyticsBuyItem("id", "p", "i", 1.9, 0.99);
    }
    // The tag is kept outside the fixture and would otherwise stay in front of the texts of later
    // tests.
    analyticsSetTag("");
    EXPECT_THAT(calls, ElementsAre("t/page", "t/c a l 4", "t/id p 1"));
}

TEST_F(Bridge, LoginListHoldsOneAccountOfAKindAndForgetsAnEndedSocialLogin) {
    bool socialLoginActive = true;
    Service social(Java_com_hx_vemo_vemoJNI_nativeSetFacebookManager);
    // The lambda reads the flag at each call, so the test can end the social login without the
    // manager being told.
    social.define("is_loginned", [&] { return socialLoginActive; });
    social.enrol();

    hxLoginManager logins;
    for (const hxLoginData& account :
         {hxLoginData{kLoginGuest, "a"}, {kLoginGuest, "b"}, {kLoginNone, "x"}, {kLoginFacebook, "f"}, {4, "y"}}) {
        // The second guest account replaces the first. The entries of kind kLoginNone and of the
        // unknown kind 4 are not stored.
        logins.login(account);
    }
    EXPECT_EQ(logins.getLoginData(kLoginGuest).id, "b");
    EXPECT_EQ(logins.getLoginData(kLoginNone).id, "");
    EXPECT_FALSE(logins.isLoginned(kLoginGoogle));
    EXPECT_FALSE(logins.isLoginned(4));
    EXPECT_TRUE(logins.isLoginned(kLoginFacebook));

    socialLoginActive = false;
    // The manager asks the Java side again here, finds the login ended and forgets the account, so
    // the lookup after it returns an empty entry.
    EXPECT_FALSE(logins.isLoginned(kLoginFacebook));
    EXPECT_EQ(logins.getLoginData(kLoginFacebook).type, kLoginNone);
    logins.logout(kLoginGuest);
    EXPECT_FALSE(logins.isLoginned(kLoginGuest));
}

TEST_F(Bridge, SocialPlatformRepeatsItsLastRequestAfterATokenCheck) {
    struct Manager : hxKakaoManager {
        Manager() : hxKakaoManager(nullptr) {}
        // Records the path and body in place of sending them, so the order of requests can be
        // compared.
        void makeAndSendKakaoRequest(const string& path, const string& body) override { sent.push_back(path + body); }
        Calls sent;
    } manager;

    manager.kakaoSignUpApp();
    manager.kakaoUpdateUserInfo({"", "", "a\"b"});
    // A valid token repeats the last request, the profile update and not the sign-up. The failed
    // check after it sends nothing and shows a box with the error code, so two updates are
    // expected in total.
    manager.onCompletedValidateAccessToken(true, 0);
    manager.onCompletedValidateAccessToken(false, -401);
    // The quote in the nickname must be escaped, or it would end the JSON string inside the body
    // too early.
    const string update = R"(/v1/user/update_profileproperties={"nickname":"a\"b"})";
    EXPECT_THAT(manager.sent, ElementsAre("/v1/user/signup", update, update));
    ASSERT_EQ(java.boxes.size(), 1u);
    EXPECT_THAT(java.boxes[0].text, testing::EndsWith("\nERROR_CODE:-401"));
}

}  // namespace
