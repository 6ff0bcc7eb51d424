#include "online/jni/store_kit.h"

#include "engine/logger.h"
#include "online/jni/java_object.h"
#include "online/jni/natives.h"
#include "online/store_kit_manager.h"
#include "platform/base/main_queue.h"

namespace {

enum PurchaseState : int { kPurchased = 0, kFailed = -1 };

jni::Object hxStoreKitManagerObj;
const jni::Method<void()> hxStoreKitManager_startStoreKit{hxStoreKitManagerObj, "startStoreKit"};
const jni::Method<bool()> hxStoreKitManager_isCanUseStore{hxStoreKitManagerObj, "isCanUseStore"};
const jni::Method<bool(std::string)> hxStoreKitManager_requestPurchase{hxStoreKitManagerObj, "requestPurchase"};
const jni::Method<bool(std::string)> hxStoreKitManager_requestProductData{hxStoreKitManagerObj, "requestProductData"};
const jni::Method<bool()> hxStoreKitManager_isInitedStoreKit{hxStoreKitManagerObj, "isInitedStoreKit"};

void postToStore(std::function<void(hxStoreKitManager&)> report) {
    platform::MainQueue::post([report = std::move(report)] {
        if (g_storeKitManager) report(*g_storeKitManager);
    });
}

void logField(const char* name, const std::string& text) {
    if (!text.empty()) hxLogger::log(LogLevel::Debug, name + text);
}

}  // namespace

void JNICALL Java_com_hx_vemo_vemoJNI_nativeSetStoreKitManager(JNIEnv* env, jclass, jobject store) {
    hxStoreKitManagerObj.bind(env, store);
}

void JNICALL Java_com_hx_vemo_vemoJNI_nativeSetInitedStoreKit(JNIEnv*, jclass, jint value) {
    postToStore([value](hxStoreKitManager& store) { store.setInitedStoreKit(value == 1); });
}

void JNICALL Java_com_hx_vemo_vemoJNI_nativeOnPurchaseStateChange(JNIEnv* env, jclass, jint state, jstring productId,
                                                                  jint count) {
    postToStore([state, count, id = jni::toText(env, productId)](hxStoreKitManager& store) {
        if (state == kPurchased) store.completeTransaction(id, count);
        if (state == kFailed) store.failedTransaction(id, count, "", "", 0, 0);
    });
}

void JNICALL Java_com_hx_vemo_vemoJNI_nativeOnPurchaseError(JNIEnv* env, jclass, jstring productId, jint count,
                                                            jstring message, jstring detail, jint code, jint subCode) {
    const std::string id = jni::toText(env, productId);
    const std::string messageText = jni::toText(env, message);
    const std::string detailText = jni::toText(env, detail);
    postToStore([=](hxStoreKitManager& store) {
        logField("itemId=", id);
        logField("msg=", messageText);
        store.failedTransaction(id, count, messageText, detailText, code, subCode);
    });
}

void JNICALL Java_com_hx_vemo_vemoJNI_nativeProductsRequest(JNIEnv* env, jclass, jstring title, jstring priceText,
                                                            jfloat price, jstring productId, jstring currencyCode) {
    const std::string name = jni::toText(env, title);
    const std::string shownPrice = jni::toText(env, priceText);
    const std::string id = jni::toText(env, productId);
    const std::string currency = jni::toText(env, currencyCode);
    postToStore([=](hxStoreKitManager& store) {
        logField("title=", name);
        logField("priceString=", shownPrice);
        logField("productId=", id);
        logField("priceCurrencyCode=", currency);
        store.productsRequest(name, shownPrice, price, id, currency, nullptr);
    });
}

void jni_startStoreKit() {
    hxStoreKitManager_startStoreKit();
}

bool jni_isCanUseStore() {
    return hxStoreKitManager_isCanUseStore();
}

bool jni_isInitedStoreKit() {
    return hxStoreKitManager_isInitedStoreKit();
}

bool jni_requestProductData(const std::string& productId) {
    return hxStoreKitManager_requestProductData(productId);
}

bool jni_requestBuyProduct(const std::string& productId) {
    return hxStoreKitManager_requestPurchase(productId);
}
