// Reports page views, events and purchases to the analytics service of the Java side. Nothing is queued here: a
// report made while analytics are off, or before the service has registered, is dropped.
#pragma once

#include <string>

extern bool g_useAnalytics;
/// Put before every page name, event category and purchase id.
extern std::string g_analyticsTag;

// On this platform the Java side starts, flushes and stops the service by itself.
inline void initAnalytics(const std::string& /*trackingId*/, float /*dispatchPeriod*/) {}
inline void clearAnalytics() {}
inline void dispatchAnalytics() {}

void setUseAnalytics(bool use);
void analyticsSetTag(const std::string& tag);

void analyticsTrackPage(const std::string& name, bool flag = false);
void analyticsTrackEvent(const std::string& category, const std::string& action, const std::string& label, int value);
void analyticsBuyItem(const std::string& id, const std::string& product, const std::string& item, double quantity,
                      double price);
