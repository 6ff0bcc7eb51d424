/*
 * Runs the real purchase code against a pretended host, made of three native objects whose
 * functions note what they are asked and answer from switches in the fixture. A test calls buy()
 * to send a request out, then plays the store's reply by calling the purchase object's callbacks
 * itself, and at last looks at the notes, the hearts and the save. The functions must be defined
 * and the objects registered before the purchase object is initialised, and they are taken away
 * again before the fixture's members go.
 */
#include "progress/shop/purchase.h"

#include "engine/engine_root.h"
#include "flow/pause_state.h"
#include "online/analytics.h"
#include "online/jni/native_vm.h"
#include "online/jni/natives.h"
#include "online/qv_log.h"
#include "platform/net/http_client.h"
#include "progress/progress_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

constexpr const char* kSmallPack = "nm.hearts_45";

// Plays the host's side: the store, the message boxes and the analytics service.
class PurchaseTest : public ProgressTest {
protected:
    PurchaseTest() {
        // The switches are read at the time of the call, so a test can change the store's mood
        // halfway through.
        m_store.define("isCanUseStore", [this] { return m_storeUsable; });
        m_store.define("isInitedStoreKit", [this] { return m_storeReady; });
        m_store.define("requestProductData", [this](std::string id) {
            m_pricesAsked.push_back(id);
            return true;
        });
        m_store.define("requestPurchase", [this](std::string id) {
            // The request is noted before the answer is given, so a refused purchase counts as
            // asked too.
            m_buysAsked.push_back(id);
            return m_storeAccepts;
        });
        m_device.define("getUUID", [this] { return m_deviceId; });
        m_device.define("showMessageBox", [this](std::string, std::string message, std::string, std::string) {
            m_messages.push_back(message);
            // The first box gets number 1. Numbers start again once a test has emptied the list.
            return static_cast<int>(m_messages.size());
        });
        m_analytics.define("analyticsBuyItem", [this](std::string order, std::string, std::string, int, double) {
            m_orders.push_back(order);
        });
        m_analytics.define("analyticsTrackEvent",
                           [this](std::string category, std::string action, std::string label, int) {
                               m_events.push_back(category + " " + action + " " + label);
                           });
        registerHost(m_store.handle(), m_device.handle(), m_analytics.handle());
        setUseAnalytics(true);
        m_purchase.init();
    }

    ~PurchaseTest() override {
        // This body runs while the members still exist. Pending requests are cancelled and the
        // host is unregistered here, because the functions defined above hold a pointer to this
        // fixture.
        platform::HttpClient::instance().cancelAll();
        registerHost(nullptr, nullptr, nullptr);
    }

    static void registerHost(jobject store, jobject device, jobject analytics) {
        Java_com_hx_vemo_vemoJNI_nativeSetStoreKitManager(jni::nativeEnv(), nullptr, store);
        Java_com_hx_vemo_vemoJNI_nativeSetKelRoot(jni::nativeEnv(), nullptr, device);
        Java_com_hx_vemo_vemoJNI_nativeSetAnalytics(jni::nativeEnv(), nullptr, analytics);
    }

    bool buy(const std::string& productId) { return m_purchase.buyItem(productId, &m_purchase); }
    void answerPrice(const std::string& productId, const std::string& text) {
        // The number 1.5 and the currency are the same in each answer, so just the text tells two
        // answers for one product apart.
        m_purchase.productsRequest("", text, 1.5f, productId, "EUR", nullptr);
    }
    long long hearts() { return save().getAsset(Asset::Heart); }

    std::string m_deviceId = "device";
    bool m_storeUsable = true;
    bool m_storeReady = true;
    bool m_storeAccepts = true;
    std::vector<std::string> m_pricesAsked;
    std::vector<std::string> m_buysAsked;
    std::vector<std::string> m_messages;
    std::vector<std::string> m_orders;
    std::vector<std::string> m_events;

    // Members are destroyed in reverse order, so the three host objects outlive m_purchase, which
    // is declared after them.
    jni::NativeObject m_store;
    jni::NativeObject m_device;
    jni::NativeObject m_analytics;
    hxEngineRoot m_root;
    hxQVLog m_eventLog;
    hxPurchase m_purchase;
};

TEST_F(PurchaseTest, PricesAreAskedForOnceTheStoreIsUsable) {
    // The first check finds the store unusable and asks for nothing, the second asks for six
    // prices, and the third must not ask again.
    for (bool usable : {false, true, true}) {
        m_storeUsable = usable;
        m_purchase.checkAndStartGetPrice();
    }
    EXPECT_THAT(m_pricesAsked, ElementsAre("nm.hearts_45", "nm.hearts_80", "nm.hearts_165", "nm.hearts_350",
                                           "nm.hearts_900", "nm.hearts_2000"));
    EXPECT_EQ(m_purchase.getPriceString(kSmallPack), "USD 0.99");

    // The small pack is answered twice, here and in the loop. Before the last product six answers
    // have come in but for five products, so counting answers instead of products would report
    // completion too early. The first text also has to stay.
    answerPrice(kSmallPack, "1,50 €");
    for (const std::string& productId : m_pricesAsked) {
        EXPECT_FALSE(m_purchase.isCompletedGetPrice());
        answerPrice(productId, "9,99 €");
    }
    // A product that was never asked for changes nothing: it gets no price, and the list stays
    // complete.
    answerPrice("late", "5,00 €");
    EXPECT_TRUE(m_purchase.isCompletedGetPrice());
    EXPECT_EQ(m_purchase.getPriceString(kSmallPack), "1,50 €");
    EXPECT_EQ(m_purchase.getPriceString("late"), "USD 0.00");
    EXPECT_EQ(m_shop.getShopItem(1).storeCurrencyCode, "EUR");
}

TEST_F(PurchaseTest, PaidHeartsAreOnTheDiskAtOnce) {
    ASSERT_TRUE(buy(kSmallPack));
    // One purchase at a time: the second is turned down and must not reach the store.
    EXPECT_FALSE(buy("nm.hearts_80"));
    EXPECT_THAT(m_buysAsked, ElementsAre(kSmallPack));
    EXPECT_TRUE(g_isIgnorePassCheckTime);

    // The clock moves while the store is open, so the check on g_pauseTime can tell the time of
    // completion from the time of the request.
    env.clock.advanceMs(307'000);
    m_purchase.completeTransaction(kSmallPack, 1);
    EXPECT_FALSE(m_purchase.isUsingStore());
    EXPECT_FALSE(g_isIgnorePassCheckTime);
    EXPECT_EQ(g_pauseTime, TestEnvironment::kStartTimeMs + 307'000);
    EXPECT_THAT(m_orders, ElementsAre(MatchesRegex("device_124215_57_[0-9]+")));
    // The restart drops the record in memory, so the 45 hearts can only come from the file.
    ASSERT_TRUE(restart());
    EXPECT_EQ(hearts(), 45);
}

TEST_F(PurchaseTest, AnOrderIdHoldsAtMost255Characters) {
    // With 300 characters the cut falls inside the device id, and nothing of the parts that
    // normally follow it is left.
    m_deviceId = std::string(300, 'd');
    ASSERT_TRUE(buy(kSmallPack));
    m_purchase.completeTransaction(kSmallPack, 1);
    EXPECT_THAT(m_orders, ElementsAre(std::string(255, 'd')));
}

TEST_F(PurchaseTest, VideoRowsSaveAtOnceAndWalletRowsALittleLater) {
    // The row paid in hearts has to come first. Once the ad row has written the file, its presence
    // would no longer show that this one merely reserved a save.
    m_purchase.purchaseComplete(m_shop.getShopItem(101));
    EXPECT_FALSE(save().isExistSaveFile());
    EXPECT_NE(save().getReservedSaveTimeMs(), hxSave::kNoReservedSave);
    m_purchase.purchaseComplete(m_shop.getShopItem(200));
    EXPECT_TRUE(save().isExistSaveFile());
    EXPECT_THAT(m_orders, IsEmpty());
}

TEST_F(PurchaseTest, BuyWaitsForTheStoreToInitialise) {
    m_storeReady = false;
    ASSERT_TRUE(buy(kSmallPack));
    EXPECT_THAT(m_buysAsked, IsEmpty());
    m_purchase.initedStoreKit(true);
    // The second report must not send the waiting purchase again. m_storeReady stays false
    // throughout, so it is the callback that releases the purchase.
    m_purchase.initedStoreKit(true);
    EXPECT_THAT(m_buysAsked, ElementsAre(kSmallPack));
}

TEST_F(PurchaseTest, EveryFailureFreesTheScreen) {
    const auto expectFailed = [this](const char* message) {
        EXPECT_FALSE(m_purchase.isUsingStore());
        // Taking the messages also empties the list, so each step has to bring exactly one message
        // of its own.
        EXPECT_THAT(std::exchange(m_messages, {}), ElementsAre(message));
    };

    buy(kSmallPack);
    m_purchase.failedTransaction(kSmallPack, 1, "", "", 0, 0);
    expectFailed("Not bought");

    // The switches are not set back between the steps: from here on the store refuses, and further
    // down it is not ready either.
    m_storeAccepts = false;
    buy(kSmallPack);
    expectFailed("Not bought");

    m_storeReady = false;
    buy(kSmallPack);
    m_purchase.initedStoreKit(false);
    expectFailed("Not bought");
    // The purchase given up above must not come back to life. The count stays at 2, from the first
    // purchase and the refused one, and a third request would be noted even though the store
    // refuses it.
    m_purchase.initedStoreKit(true);
    EXPECT_EQ(m_buysAsked.size(), 2u);

    m_storeUsable = false;
    EXPECT_FALSE(buy(kSmallPack));
    expectFailed("No store");
    EXPECT_EQ(hearts(), 0);
}

TEST_F(PurchaseTest, UnaskedCompletionsWaitToBeCollected) {
    // Nobody has called buy(), so the completions are held back. The empty id is dropped, which
    // leaves two packs of 45, or 90 hearts.
    for (const char* productId : {kSmallPack, "", kSmallPack})
        m_purchase.completeTransaction(productId, 3);
    EXPECT_EQ(hearts(), 0);
    ASSERT_TRUE(m_purchase.isExistReservedPurchase());

    m_purchase.getReservedPurchase();
    EXPECT_FALSE(m_purchase.isExistReservedPurchase());
    EXPECT_EQ(save().getAsset(), hxGameResourceData(Asset::Heart, 90));
    ASSERT_EQ(m_orders.size(), 2u);
    // Both orders are for the same product and the clock has not moved, yet their ids must differ.
    EXPECT_NE(m_orders[0], m_orders[1]);
}

TEST_F(PurchaseTest, AnalyticsHearsEveryStepWithTheRegion) {
    progress().currentRegion = 12;
    buy(kSmallPack);
    m_purchase.completeTransaction(kSmallPack, 1);
    m_purchase.purchaseComplete(m_shop.getShopItem(300));
    buy(kSmallPack);
    m_purchase.failedTransaction(kSmallPack, 1, "", "", 0, 0);
    // The order of the events counts as well. The row paid in cp reports a single buy_shop event,
    // and the failed purchase reports its try and its failure but no buy_shop.
    EXPECT_THAT(
        m_events,
        ElementsAre("purchase try_buy nm.hearts_45", "buy_shop heart_45_ 12", "purchase buy_success nm.hearts_45",
                    "purchase region 12", "purchase buy_success_nm.hearts_45 12", "iap_cash 12 nm.hearts_45",
                    "buy_shop draw_item_1_2 12", "purchase try_buy nm.hearts_45", "purchase buy_fail nm.hearts_45"));
}

}  // namespace
