// Sells the shop's real-money rows through the device's store, and hands over the goods of any row once it is paid.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/singleton.h"
#include "online/store_kit_listener.h"
#include "progress/shop/purchase_listener.h"

class hxStoreKitManager;
struct hxShopItem;

class hxPurchase : public hxSingleton<hxPurchase>, public hxStoreKitListener, public hxPurchaseListener {
public:
    // A purchase that the store completed unasked, such as one paid for just before the game last closed.
    struct hxReservedPurchase {
        std::string productId;
        int count = 0;
    };

    hxPurchase();
    ~hxPurchase() override;

    void init();

    // Asks for the local prices of the heart packs, once, as soon as the store can be used.
    void checkAndStartGetPrice();
    bool isCompletedGetPrice() const { return m_priceState == PriceState::Complete; }
    // The store's own text, or the sheet's price in dollars until that has arrived.
    std::string getPriceString(const std::string& productId) const;

    // False when the store is unusable or busy; otherwise the requester hears the outcome later.
    bool buyItem(const std::string& productId, hxPurchaseListener* requester);
    bool isCanBuyItem(const hxShopItem& item) const;
    void requestBuy();
    void cancelPurchase();
    bool isUsingStore() const { return m_isUsingStore; }
    // While an outside screen is open the game is covered, and the time spent there does not count as being away.
    void setUsingStoreKit(bool isUsing);

    // Grants a row that has been paid for, in whatever way, saves and shows the goods. Always true.
    bool purchaseComplete(const hxShopItem& item);

    bool isExistReservedPurchase() const { return !m_reservedPurchases.empty(); }
    // Grants them all.
    void getReservedPurchase();

    using hxStoreKitListener::failedTransaction;
    void completeTransaction(const std::string& productId, int count) override;
    void restoreTransaction(const std::string& productId, int count) override;
    void failedTransaction(const std::string& productId, int count, const std::string& message,
                           const std::string& detail, int code, int subCode) override;
    void productsRequest(const std::string& title, const std::string& priceText, float price,
                         const std::string& productId, const std::string& currencyCode, void* product) override;
    void initedStoreKit(bool inited) override;

    void purchaseSuccess(const std::string& productId) override;
    void purchaseFail(const std::string& productId) override;

private:
    enum class PriceState { NotRequested, Running, Complete };

    void recordPrice(const std::string& productId, const std::string& priceText, float price,
                     const std::string& currencyCode);
    void failCurrentBuy();

    std::unique_ptr<hxStoreKitManager> m_store;
    platform::Weak<hxPurchaseListener> m_requester;  // Of the latest buy; later outcomes go to it too.
    std::string m_productId;
    bool m_isUsingStore = false;
    bool m_isWaitingForStore = false;  // The buy starts when the store has initialised.
    bool m_buyAwaitsProduct = false;

    PriceState m_priceState = PriceState::NotRequested;
    std::vector<std::string> m_awaitedPrices;
    std::map<std::string, std::string> m_priceTexts;

    std::vector<hxReservedPurchase> m_reservedPurchases;
};
