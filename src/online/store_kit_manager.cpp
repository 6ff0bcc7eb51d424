/*
 * Passes purchase requests straight to the Java store and hands the store's answers to the
 * listener. The manager made last publishes itself in a global pointer, through which the answers
 * come in. Each answer tests the weak listener first and is dropped when there is none, so a
 * request may go unanswered for good.
 */
#include "online/store_kit_manager.h"

#include "engine/logger.h"
#include "online/jni/store_kit.h"

hxStoreKitManager* g_storeKitManager = nullptr;

hxStoreKitManager::hxStoreKitManager(hxStoreKitListener* listener) : m_listener(listener) {
    // A newer manager takes over the global even while an older one is alive.
    g_storeKitManager = this;
}

hxStoreKitManager::hxStoreKitManager(hxStoreKitListener* listener, void* /*platformData*/)
    : hxStoreKitManager(listener) {
    hxLogger::log(LogLevel::Info, "new hxStoreKitManager");
}

hxStoreKitManager::~hxStoreKitManager() {
    // When a second manager was made before the first one goes, the global must go on pointing to
    // the second, so only its present holder clears it.
    if (g_storeKitManager == this) g_storeKitManager = nullptr;
}

bool hxStoreKitManager::isCanUseStore() {
    return jni_isCanUseStore();
}

bool hxStoreKitManager::isInitedStoreKit() const {
    return jni_isInitedStoreKit();
}

void hxStoreKitManager::startStoreKit() {
    jni_startStoreKit();
}

bool hxStoreKitManager::requestProductData(const std::string& productId) const {
    return jni_requestProductData(productId);
}

bool hxStoreKitManager::requestBuyProduct(const std::string& productId) const {
    return jni_requestBuyProduct(productId);
}

void hxStoreKitManager::completeTransaction(const std::string& productId, int count) {
    if (m_listener) m_listener->completeTransaction(productId, count);
}

void hxStoreKitManager::failedTransaction(const std::string& productId, int count, const std::string& message,
                                          const std::string& detail, int code, int subCode) {
    // This is the form with the codes; unless the listener overrides it, it drops them and calls
    // the shorter form.
    if (m_listener) m_listener->failedTransaction(productId, count, message, detail, code, subCode);
}

void hxStoreKitManager::productsRequest(const std::string& title, const std::string& priceText, float price,
                                        const std::string& productId, const std::string& currencyCode, void* product) {
    if (m_listener) m_listener->productsRequest(title, priceText, price, productId, currencyCode, product);
}

void hxStoreKitManager::setInitedStoreKit(bool inited) {
    if (m_listener) m_listener->initedStoreKit(inited);
}
