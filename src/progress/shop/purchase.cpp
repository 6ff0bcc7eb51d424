/*
 * Carries a real-money purchase from the request to the goods. buyItem covers the screen and asks
 * the store for the product, at once or when initedStoreKit reports it ready; the answer in
 * productsRequest starts the payment. completeTransaction passes the result to the requester, or
 * keeps it for getReservedPurchase when there is none. purchaseSuccess then leads to
 * purchaseComplete, which grants, saves and shows the goods. init has to come before any call that
 * uses m_store, and m_isUsingStore holds off a second buy while one is running.
 */
#include "progress/shop/purchase.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "data/string_manager.h"
#include "engine/engine_root.h"
#include "engine/lib.h"
#include "engine/logger.h"
#include "engine/text_format.h"
#include "flow/pause_state.h"
#include "hud/layer_show_get_bonus.h"
#include "hud/layer_waiting.h"
#include "hud/popup_window_manager.h"
#include "hud/z_order.h"
#include "online/analytics.h"
#include "online/qv_log.h"
#include "online/store_kit_manager.h"
#include "platform/base/numeric.h"
#include "platform/scene/director.h"
#include "platform/scene/scene.h"
#include "progress/save.h"
#include "progress/shop/goods.h"
#include "progress/shop/shop.h"
#include "windows/manage/window_manage_shop_list.h"

using namespace platform;

namespace {

// These ids are matched against the googleplay_pid of the shop rows when a price arrives, so a
// renamed pack has to change in both places.
constexpr const char* kHeartPacks[] = {"nm.hearts_45",  "nm.hearts_80",  "nm.hearts_165",
                                       "nm.hearts_350", "nm.hearts_900", "nm.hearts_2000"};

constexpr float kRewardShowSeconds = 3.0f;

// The event log counts a sale in thousandths of a dollar. The product is taken in single precision, in which the
// sheet's prices such as 4.99 come out whole; widened first, they would fall one thousandth short.
constexpr float kMilliDollarsPerDollar = 1000.0f;

void queuePurchaseEvent(const char* event, const std::string& productId, int value = 0) {
    hxQVLog::getInstance()->qvServerLog("PURCHASE", event, productId, value);
}

void sendEvents() {
    hxQVLog::getInstance()->sendServeLog();
}

void sendPurchaseEvent(const char* event, const std::string& productId, int value = 0) {
    queuePurchaseEvent(event, productId, value);
    sendEvents();
}

// Tells both analytics and the event log.
void reportPurchaseStep(const char* step, const std::string& productId, int logValue = 0) {
    analyticsTrackEvent("purchase", step, productId, 0);
    sendPurchaseEvent(step, productId, logValue);
}

std::string getRegionText() {
    return std::to_string(playerRecord().currentRegion);
}

// The analytics service tells orders apart by this alone, so its odd form (no hour, raw calendar fields) stays.
std::string makeOrderId() {
    constexpr std::size_t kOrderIdSize = 255;
    // Counts from 1 in each run and keeps apart two orders made within the same second.
    static int ordersThisRun = 0;
    std::string device;
    hxEngineRoot::getInstance()->getUUID(device);
    const std::time_t now = hxLib::getTimeSec();
    std::tm utc{};
    gmtime_r(&now, &utc);
    // tm_year counts from 1900 and tm_mon from 0, and no field is padded: minute 7 and second 9
    // read "79".
    return formatTextWithin(kOrderIdSize, "%s_%d%d%d_%d%d_%d", device, utc.tm_year, utc.tm_mon, utc.tm_mday, utc.tm_min,
                            utc.tm_sec, ++ordersThisRun);
}

const char* getAnalyticsName(ShopItemType type) {
    switch (type) {
        case ShopItemType::Gold: return "gold";
        case ShopItemType::Intelligence: return "intelligence";
        case ShopItemType::Heart: return "heart";
        case ShopItemType::Soul: return "soul";
        case ShopItemType::AttackBuff: return "b_attack";
        case ShopItemType::SpeedBuff: return "b_speed";
        case ShopItemType::ItemDraw: return "draw_item";
        default: return "none";
    }
}

void reportSale(const hxShopItem& item) {
    if (item.currency == ShopCurrency::Cash) {
        analyticsBuyItem(makeOrderId(), "_", item.googleplay_pid, 1.0, item.product_price);
    }
    // A gold row with a buy_size of 500 and a param1 of "0" is labelled "gold_500_0".
    const std::string label = formatText("%s_%d_%s", getAnalyticsName(item.type), item.buy_size, item.param1);
    analyticsTrackEvent("buy_shop", label, getRegionText(), 0);
}

// Money and a watched video cannot be given back, so their goods go to the disk at once.
void saveSale(const hxShopItem& item) {
    hxSave* save = hxSave::getInstance();
    if (item.currency == ShopCurrency::Cash) {
        // The save comes before the event, so the log does not announce a completed sale ahead of
        // the attempt to store it.
        save->saveGame();
        sendPurchaseEvent("buy_complete", item.googleplay_pid);
    } else if (item.currency == ShopCurrency::Ad) {
        save->saveGame();
        hxQVLog::getInstance()->qvServerLog("ADS", "see_complete", item.param4, 0);
        sendEvents();
    } else {
        save->reserveSaveGame();
    }
}

void showInformation(const char* textKey) {
    hxEngineRoot::getInstance()->addMessageBox("INFORMATION", getText(textKey));
}

// Does nothing harmful when no layer is up, which lets setUsingStoreKit call it on each change.
void hideWaitingLayer() {
    if (g_layerWaiting) g_layerWaiting->removeFromParent();
    g_layerWaiting.reset();
}

void showWaitingLayer() {
    Scene* scene = Director::get().getRunningScene();
    // Without a running scene there is nothing to cover, and the buy goes on without the layer.
    if (!scene) return;
    g_layerWaiting = create<hxLayerWaiting>();
    if (g_layerWaiting) scene->addChild(g_layerWaiting.get(), kOverlayZ);
}

}  // namespace

hxPurchase::hxPurchase() = default;
hxPurchase::~hxPurchase() = default;

void hxPurchase::init() {
    // A repeated call keeps the existing store object, and with it any request under way.
    if (!m_store) m_store = std::make_unique<hxStoreKitManager>(this);
}

void hxPurchase::checkAndStartGetPrice() {
    // While the store is unusable the state stays NotRequested, so a later call tries again; once
    // the requests are out, further calls end here.
    if (m_priceState != PriceState::NotRequested || !hxStoreKitManager::isCanUseStore()) return;
    m_priceState = PriceState::Running;
    // The state and the whole list are set before the first request. An answer that came during
    // the loop would otherwise be ignored, or would find the list empty and end the price check
    // too early.
    m_awaitedPrices.assign(std::begin(kHeartPacks), std::end(kHeartPacks));
    for (const char* productId : kHeartPacks) {
        hxLogger::log(LogLevel::Debug, "checkAndStartGetPrice %s", productId);
        m_store->requestProductData(productId);
    }
}

void hxPurchase::productsRequest(const std::string& title, const std::string& priceText, float price,
                                 const std::string& productId, const std::string& currencyCode, void* product) {
    hxLogger::log(LogLevel::Info, "hxPurchase:productsRequest() %s, %f, %s, %s, %s", title.c_str(), price,
                  productId.c_str(), priceText.c_str(), currencyCode.c_str());
    // The store answers price requests and buys through this same method, so both uses are
    // checked, each by its own state.
    if (m_priceState == PriceState::Running) recordPrice(productId, priceText, price, currencyCode);
    // The flag is lowered as it is read, so one buy leads to at most one buyProduct call even if
    // the store answers again.
    if (std::exchange(m_buyAwaitsProduct, false) && !productId.empty()) m_store->buyProduct(product);
}

void hxPurchase::recordPrice(const std::string& productId, const std::string& priceText, float price,
                             const std::string& currencyCode) {
    // The first answer for an id wins: a repeated one changes neither the text nor the catalogue
    // row. The reference points into the catalogue itself, so later readers of the row see the
    // store's price.
    if (m_priceTexts.try_emplace(productId, priceText).second) {
        hxShopItem& item = hxShop::getInstance()->getShopItemByProductIdRef(productId);
        item.storePrice = price;
        item.storeCurrencyCode = currencyCode;
    }
    // Done for repeated answers too; an id that is no longer awaited changes nothing. The state
    // becomes Complete when the last of the awaited ids has gone.
    std::erase(m_awaitedPrices, productId);
    if (m_awaitedPrices.empty()) {
        m_priceState = PriceState::Complete;
        hxLogger::log(LogLevel::Info, "get price end!");
    }
}

std::string hxPurchase::getPriceString(const std::string& productId) const {
    if (const auto known = m_priceTexts.find(productId); known != m_priceTexts.end()) return known->second;
    // A sheet price of 4.99 reads "USD 4.99".
    return formatText("USD %.2f", hxShop::getInstance()->getShopItemByProductId(productId).product_price);
}

bool hxPurchase::isCanBuyItem(const hxShopItem& item) const {
    // Looks at the currency alone; whether the store is usable or busy is checked by buyItem.
    return item.currency == ShopCurrency::Cash;
}

bool hxPurchase::buyItem(const std::string& productId, hxPurchaseListener* requester) {
    hxLogger::log(LogLevel::Debug, "hxPurchase::buyItem %s", productId.c_str());
    if (!hxStoreKitManager::isCanUseStore()) {
        showInformation("msg_iap_disabled");
        analyticsTrackEvent("purchase", "store_disabled", productId, 0);
        return false;
    }
    if (m_isUsingStore) {
        hxLogger::log(LogLevel::Debug, "hxPurchase::buyItem using store");
        return false;
    }

    reportPurchaseStep("try_buy", productId);
    // All fields of the buy are set before requestBuy, because that call can fail at once and
    // reach failedTransaction, which needs the requester. The flag for the product has to be up
    // before the store can answer.
    setUsingStoreKit(true);
    m_requester = requester;
    m_productId = productId;
    m_buyAwaitsProduct = true;
    m_isWaitingForStore = !m_store->isInitedStoreKit();
    if (!m_isWaitingForStore) requestBuy();
    // True means that the buy was accepted, even if requestBuy has already failed; that outcome
    // goes through the requester.
    return true;
}

void hxPurchase::initedStoreKit(bool inited) {
    hxLogger::log(LogLevel::Info, "hxPurchase::initedStoreKit %d", inited);
    // The store may report its start with no buy waiting, and then nothing is requested. Lowering
    // the flag here also keeps a second report from requesting the same buy twice.
    if (!std::exchange(m_isWaitingForStore, false)) return;
    if (inited) {
        requestBuy();
    } else {
        failCurrentBuy();
    }
}

void hxPurchase::requestBuy() {
    if (!hxStoreKitManager::isCanUseStore()) {
        setUsingStoreKit(false);
    } else if (!m_store->requestBuyProduct(m_productId)) {
        failCurrentBuy();
    }
}

// For a buy that the store will never answer, and that would leave the screen covered for good.
void hxPurchase::failCurrentBuy() {
    m_isWaitingForStore = false;
    // Takes the same path as a failure reported by the store. The id is passed as a copy, since
    // the requester may start another buy in its callback and overwrite m_productId while the
    // reference is still in use.
    failedTransaction(std::string(m_productId), 0, "", "", 0, 0);
}

void hxPurchase::cancelPurchase() {
    hxLogger::log(LogLevel::Debug, "hxPurchase::cancelPurchase()");
    // Lowered so that a store which finishes initialising later does not start the cancelled buy.
    m_isWaitingForStore = false;
    setUsingStoreKit(false);
    m_store->cancelBuy();
}

void hxPurchase::setUsingStoreKit(bool isUsing) {
    m_isUsingStore = isUsing;
    g_isIgnorePassCheckTime = isUsing;
    // The old layer goes first in both directions, so two calls with true in a row still leave one
    // layer.
    hideWaitingLayer();
    if (isUsing) {
        showWaitingLayer();
    } else {
        // Moves the start of the pause to the present, so that time spent under the store's screen
        // is not measured as absence.
        g_pauseTime = hxLib::getTimeMilliSec();
    }
}

void hxPurchase::completeTransaction(const std::string& productId, int count) {
    hxLogger::log(LogLevel::Info, "hxPurchase::completeTransaction");
    setUsingStoreKit(false);
    // The weak reference is empty when no buy was made in this run, or when the requester has
    // since been destroyed.
    const bool unasked = !m_requester;
    // Logged before the requester is called, so it precedes the events of granting the goods. The
    // value 1 marks a purchase that nobody was there to receive.
    queuePurchaseEvent("completeTransaction", productId, unasked ? 1 : 0);
    if (unasked) {
        m_reservedPurchases.push_back({productId, count});
    } else {
        m_requester->purchaseSuccess(productId);
    }
    sendEvents();
}

void hxPurchase::failedTransaction(const std::string& productId, int /*count*/, const std::string& /*message*/,
                                   const std::string& /*detail*/, int /*code*/, int /*subCode*/) {
    hxLogger::log(LogLevel::Info, "hxPurchase::failedTransaction");
    setUsingStoreKit(false);
    sendPurchaseEvent("failedTransaction", productId);
    // With no requester left, the failure is logged and the player is shown nothing from here.
    if (m_requester) m_requester->purchaseFail(productId);
}

void hxPurchase::restoreTransaction(const std::string& productId, int /*count*/) {
    // Every product is a consumable, so there is nothing to grant again.
    setUsingStoreKit(false);
    hxLogger::log(LogLevel::Info, "hxPurchase::restoreTransaction");
    sendPurchaseEvent("restoreTransaction", productId);
}

void hxPurchase::purchaseSuccess(const std::string& productId) {
    const hxShopItem item = hxShop::getInstance()->getShopItemByProductId(productId);
    // The goods are granted and the save is made before the remaining reports and the window
    // update, so updateWindow works from the new record.
    purchaseComplete(item);

    const float milliDollars = item.product_price * kMilliDollarsPerDollar;
    // A price of 4.99 is logged as 4990.
    reportPurchaseStep("buy_success", productId, truncateTo<int>(milliDollars));
    const std::string region = getRegionText();
    analyticsTrackEvent("purchase", "region", region, 0);
    analyticsTrackEvent("purchase", "buy_success_" + productId, region, 0);
    analyticsTrackEvent("iap_cash", region, productId, 0);

    if (g_windowShopList) {
        g_windowShopList->purchase(item, false);
        g_windowShopList->updateWindow();
    }
}

void hxPurchase::purchaseFail(const std::string& productId) {
    reportPurchaseStep("buy_fail", productId);
    showInformation("msg_fail_purchase");
}

bool hxPurchase::purchaseComplete(const hxShopItem& item) {
    reportSale(item);
    // Granting has to come before saving, or the file would lack the goods just paid for. Buffs
    // return no rewards, so they bring up no reward display.
    const std::vector<hxBonusData> rewards = grantShopGoods(item);
    saveSale(item);
    if (!rewards.empty()) showRewards(rewards, kRewardShowSeconds);
    return true;
}

void hxPurchase::getReservedPurchase() {
    // The list is emptied before the loop, so a purchase reserved during a grant goes into the new
    // list without disturbing this one, and a nested call cannot grant the same entries again.
    for (const hxReservedPurchase& purchase : std::exchange(m_reservedPurchases, {}))
        purchaseSuccess(purchase.productId);
    // One message covers the whole batch. Without a running scene it is left out, but the goods
    // have been granted.
    if (Scene* scene = Director::get().getRunningScene()) {
        hxPopupWindowManager::getInstance()->addPopupWindow(scene, getText("msg_iap_recharged"));
    }
}
