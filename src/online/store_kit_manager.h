// Connects the purchase flow with the Java store: requests go out at once, and the answers come back later through
// the listener.
#pragma once

#include <string>

#include "online/store_kit_listener.h"

class hxStoreKitManager {
public:
    explicit hxStoreKitManager(hxStoreKitListener* listener);
    hxStoreKitManager(hxStoreKitListener* listener, void* platformData);
    virtual ~hxStoreKitManager();
    hxStoreKitManager(const hxStoreKitManager&) = delete;
    hxStoreKitManager& operator=(const hxStoreKitManager&) = delete;

    static bool isCanUseStore();
    bool isInitedStoreKit() const;
    void startStoreKit();
    /// Answered by `productsRequest`.
    bool requestProductData(const std::string& productId) const;
    /// Answered by `completeTransaction` or `failedTransaction`.
    bool requestBuyProduct(const std::string& productId) const;

    // Steps that this platform's store does not have.
    void cancelBuy() {}
    bool buyProduct(void* /*product*/) const { return false; }
    bool requestLog(const std::string& /*text*/) const { return false; }

    // The store's answers, passed on to the listener.
    void completeTransaction(const std::string& productId, int count);
    void failedTransaction(const std::string& productId, int count, const std::string& message,
                           const std::string& detail, int code, int subCode);
    virtual void productsRequest(const std::string& title, const std::string& priceText, float price,
                                 const std::string& productId, const std::string& currencyCode, void* product);
    void setInitedStoreKit(bool inited);

private:
    platform::Weak<hxStoreKitListener> m_listener;
};

/// The manager that the store's answers reach; null while there is none.
extern hxStoreKitManager* g_storeKitManager;
