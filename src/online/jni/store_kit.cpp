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

/// A text from the store, and whether the store sent one at all: only those that came are logged.
struct StoreText {
    StoreText(JNIEnv* env, jstring string) : text(jni::toText(env, string)), given(string != nullptr) {}

    void log(const char* name) const {
        if (given) hxLogger::log(LogLevel::Debug, name + text);
    }

    std::string text;
    bool given;
};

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
    const StoreText id(env, productId);
    const StoreText messageText(env, message);
    const std::string detailText = jni::toText(env, detail);
    postToStore([=](hxStoreKitManager& store) {
        id.log("itemId=");
        messageText.log("msg=");
        store.failedTransaction(id.text, count, messageText.text, detailText, code, subCode);
    });
}

void JNICALL Java_com_hx_vemo_vemoJNI_nativeProductsRequest(JNIEnv* env, jclass, jstring title, jstring priceText,
                                                            jfloat price, jstring productId, jstring currencyCode) {
    const StoreText name(env, title);
    const StoreText shownPrice(env, priceText);
    const StoreText id(env, productId);
    const StoreText currency(env, currencyCode);
    postToStore([=](hxStoreKitManager& store) {
        name.log("title=");
        shownPrice.log("priceString=");
        id.log("productId=");
        currency.log("priceCurrencyCode=");
        store.productsRequest(name.text, shownPrice.text, price, id.text, currency.text, nullptr);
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
