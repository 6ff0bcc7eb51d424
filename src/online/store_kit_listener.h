// Receives the store's answers, on the main thread.
#pragma once

#include <string>

#include "platform/base/weak.h"

class hxStoreKitListener : public virtual platform::Trackable {
public:
    virtual void completeTransaction(const std::string& productId, int count) = 0;
    virtual void restoreTransaction(const std::string& productId, int count) = 0;

    /// The two codes are the store's own. An override of one form needs `using hxStoreKitListener::failedTransaction`.
    virtual void failedTransaction(const std::string& productId, int count, const std::string& message,
                                   const std::string& detail, int /*code*/, int /*subCode*/) {
        failedTransaction(productId, count, message, detail);
    }
    virtual void failedTransaction(const std::string& /*productId*/, int /*count*/, const std::string& /*message*/,
                                   const std::string& /*detail*/) {}

    virtual void productsRequest(const std::string& title, const std::string& priceText, float price,
                                 const std::string& productId, const std::string& currencyCode, void* product) = 0;
    virtual void initedStoreKit(bool inited) = 0;

protected:
    ~hxStoreKitListener() override = default;
};
