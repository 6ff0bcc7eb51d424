// Calls into the Java store object. The game goes through hxStoreKitManager.
#pragma once

#include <string>

void jni_startStoreKit();
bool jni_isCanUseStore();
bool jni_isInitedStoreKit();
bool jni_requestProductData(const std::string& productId);
bool jni_requestBuyProduct(const std::string& productId);
