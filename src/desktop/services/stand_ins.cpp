/*
 * Defines the methods that the game calls on its store, video, login and analytics objects, and
 * answers through the natives. The constructor runs four start functions, which define their
 * methods before registering the service. Purchases, videos and logins open a box, and the result
 * follows from its callback once the box is answered. Price requests are answered within the call,
 * and analytics only write to the log. The login flag is the one thing kept between runs.
 */
#include "desktop/services/stand_ins.h"

#include "desktop/data_folder.h"
#include "engine/text_format.h"
#include "platform/base/log.h"
#include "progress/shop/shop.h"

using jni::NativeString;

namespace desktop {
namespace {

constexpr char kLoginRecord[] = "social_login.json";
constexpr int kPurchased = 0;
constexpr int kPurchaseFailed = -1;

// Answers the readiness questions: a box needs no loading, so the game may ask for one at once.
bool always() {
    return true;
}

// A real store has prices of its own; this one quotes the shop's.
bool quotePrice(const std::string& productId) {
    const auto price = static_cast<float>(hxShop::getInstance()->getShopItemByProductId(productId).product_price);
    callNative(Java_com_hx_vemo_vemoJNI_nativeProductsRequest, NativeString(productId),
               NativeString(formatText("$%.2f", price)), price, NativeString(productId), NativeString("USD"));
    return true;
}

}  // namespace

StandIns::StandIns(const DataFolder& folder, MessageBoxes& boxes) : m_folder(folder), m_boxes(boxes) {
    startStore();
    startVideos();
    startSocialLogin();
    startAnalytics();
}

void StandIns::startStore() {
    m_store.define("isCanUseStore", always);
    m_store.define("isInitedStoreKit", always);
    m_store.define("requestProductData", quotePrice);
    // Returning true says that the request was taken, not that anything was bought. The product id
    // is copied into the callback, because the reference is gone by the time the box is answered.
    m_store.define("requestPurchase", [this](const std::string& productId) {
        showOutsideScreen(m_boxes, "store", [productId](bool bought) {
            callNative(Java_com_hx_vemo_vemoJNI_nativeOnPurchaseStateChange, bought ? kPurchased : kPurchaseFailed,
                       NativeString(productId), 1);
        });
        return true;
    });
    m_store.start();
}

void StandIns::startVideos() {
    // The three providers differ only in method names and in how they report. `report` is a plain
    // function pointer, so the lambdas passed for it can't capture; the callback copies it and
    // doesn't depend on this local helper.
    const auto start = [this](Service& provider, const char* isReady, const char* show, void (*report)(bool watched)) {
        provider.define(isReady, always);
        provider.define(show, [this, report] { showOutsideScreen(m_boxes, "video", report); });
        provider.start();
    };
    // The flag is the reverse of Vungle's below: a cancelled video sends true here and false
    // there.
    start(m_unityAds, "isCanShowAd", "showAd", [](bool watched) {
        callNative(Java_com_hx_vemo_vemoJNI_nativeOnVideoCompleted, NativeString("local"), !watched);
    });
    // Closing is reported in both cases, and after the completion when there is one. A cancelled
    // video sends the close alone.
    start(m_admob, "isCanShowAdmobAds", "showAdmobAds", [](bool watched) {
        if (watched) callNative(Java_com_hx_vemo_vemoJNI_nativeOnAdmobVideoCompleted, NativeString("local"), 1);
        callNative(Java_com_hx_vemo_vemoJNI_nativeOnAdmobVideoClosed);
    });
    start(m_vungle, "isCanShowAd", "showAd",
          [](bool watched) { callNative(Java_com_hx_vemo_vemoJNI_nativeOnVungleVideoCompleted, watched); });
}

void StandIns::startSocialLogin() {
    m_isLoggedIn = m_folder.read(kLoginRecord)["logged_in"].asBool();
    m_socialLogin.define("is_loginned", [this] { return m_isLoggedIn; });
    m_socialLogin.define("logout", [this] { setLoggedIn(false); });
    m_socialLogin.define("login", [this] {
        // The new state is stored before the native is called, so is_loginned already agrees with
        // it there. A cancelled box stores false.
        showOutsideScreen(m_boxes, "login", [this](bool accepted) {
            setLoggedIn(accepted);
            callNative(Java_com_hx_vemo_vemoJNI_nativechangeLoginState, accepted, false);
        });
    });
    // The id comes from the installation, so logging out and in again gives the same one.
    m_socialLogin.define("update_facebook_login_info", [this] {
        callNative(Java_com_hx_vemo_vemoJNI_nativeupdateLoginInfo, NativeString("social-" + m_folder.installationId()),
                   NativeString(""), NativeString(""), m_isLoggedIn);
    });
    m_socialLogin.start();
}

// Writes the record on each call, even when the flag stays the same.
void StandIns::setLoggedIn(bool loggedIn) {
    m_isLoggedIn = loggedIn;
    m_folder.write(kLoginRecord, {{"logged_in", loggedIn}});
}

void StandIns::startAnalytics() {
    using Text = const std::string&;
    // Captures nothing and is copied into each method, so the methods can outlive this function.
    const auto note = [](const std::string& line) {
        platform::writeLog(platform::LogPriority::Info, "analytics", line);
    };
    m_analytics.define("analyticsTrackPage2", [note](Text page, bool /*flag*/) { note("page " + page); });
    m_analytics.define("analyticsTrackEvent", [note](Text category, Text action, Text label, int value) {
        note(formatText("event %s/%s/%s %d", category, action, label, value));
    });
    // A line reads, for instance, "purchase 7 gold/sack 2 x 1.50", with the quantity before the
    // price.
    m_analytics.define("analyticsBuyItem", [note](Text id, Text product, Text item, int quantity, double price) {
        note(formatText("purchase %s %s/%s %d x %.2f", id, product, item, quantity, price));
    });
    m_analytics.start();
}

}  // namespace desktop
