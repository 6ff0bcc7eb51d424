/*
 * Passes analytics calls on to a Java object over JNI. nativeSetAnalytics() binds that object,
 * through which the method handles make their calls. Tracking and purchase calls are dropped while
 * g_useAnalytics is false; otherwise g_analyticsTag goes in front of their first text.
 */
#include "online/analytics.h"

#include "online/jni/java_object.h"
#include "online/jni/natives.h"
#include "platform/base/numeric.h"

bool g_useAnalytics = true;
std::string g_analyticsTag;

namespace {

// Must stay above the handles, whose constructors take it: objects in one file are constructed in
// order of declaration.
jni::Object hxAnalyticsObj;
const jni::Method<void(std::string)> hxAnalytics_analyticsTrackPage{hxAnalyticsObj, "analyticsTrackPage"};
const jni::Method<void(std::string, bool)> hxAnalytics_analyticsTrackPage2{hxAnalyticsObj, "analyticsTrackPage2"};
const jni::Method<void(std::string, std::string, std::string, int)> hxAnalytics_analyticsTrackEvent{
    hxAnalyticsObj, "analyticsTrackEvent"};
const jni::Method<void(std::string, std::string, std::string, int, double)> hxAnalytics_analyticsBuyItem{
    hxAnalyticsObj, "analyticsBuyItem"};
const jni::Method<void()> hxAnalytics_analyticsDispath{hxAnalyticsObj, "analyticsDispath"};

}  // namespace

// JNI derives this name from the Java package, class and method, so neither side can be renamed
// alone.
void JNICALL Java_com_hx_vemo_vemoJNI_nativeSetAnalytics(JNIEnv* env, jclass, jobject analytics) {
    hxAnalyticsObj.bind(env, analytics);
}

void setUseAnalytics(bool use) {
    g_useAnalytics = use;
}

// No separator is added: with the tag "a_", the page "shop" is sent as "a_shop".
void analyticsSetTag(const std::string& tag) {
    g_analyticsTag = tag;
}

void analyticsTrackPage(const std::string& name, bool flag) {
    if (g_useAnalytics) hxAnalytics_analyticsTrackPage2(g_analyticsTag + name, flag);
}

void analyticsTrackEvent(const std::string& category, const std::string& action, const std::string& label, int value) {
    if (g_useAnalytics) hxAnalytics_analyticsTrackEvent(g_analyticsTag + category, action, label, value);
}

void analyticsBuyItem(const std::string& id, const std::string& product, const std::string& item, double quantity,
                      double price) {
    if (!g_useAnalytics) return;
    // The Java method takes the quantity as an int, while the price stays a double.
    hxAnalytics_analyticsBuyItem(g_analyticsTag + id, product, item, platform::truncateTo<int>(quantity), price);
}
