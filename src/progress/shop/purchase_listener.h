// Whoever asked for a real-money purchase, and wants to hear how it ended.
#pragma once

#include <string>

#include "platform/base/weak.h"

class hxPurchaseListener : public virtual platform::Trackable {
public:
    virtual void purchaseSuccess(const std::string& productId) = 0;
    virtual void purchaseFail(const std::string& productId) = 0;
};
