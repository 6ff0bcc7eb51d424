/*
 * Turns each callback into one line of text, so that a test can compare a whole sequence of
 * reports, order included, with a list of strings. One object implements the listeners of seven
 * services and can be handed to each of them. Flags are written as 0 or 1.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/engine_popup_listener.h"
#include "online/facebook.h"
#include "online/game_center.h"
#include "online/rewarded_video.h"
#include "online/store_kit_listener.h"

/// Writes down every report that it gets from the Java side.
struct BridgeListener final : hxEnginePopupListener,
                              hxStoreKitListener,
                              hxUnityAdsManagerListener,
                              hxAdmobManagerListener,
                              hxVungleAdsManagerListener,
                              hxGameCenterListener,
                              hxFacebookListener {
    // Only a reference is kept, so the vector has to outlive the listener.
    explicit BridgeListener(std::vector<std::string>& into) : calls(into) {}

    void clickPopupWindow(void* box, int button) override {
        // The pointer serves as a number and is never dereferenced: box 3 with button 0 gives "box
        // 3 0".
        calls.push_back("box " + std::to_string(reinterpret_cast<std::intptr_t>(box)) + " " + std::to_string(button));
    }
    void completeTransaction(const std::string& id, int count) override {
        calls.push_back("bought " + id + " " + std::to_string(count));
    }
    void restoreTransaction(const std::string&, int) override { calls.push_back("restored"); }
    using hxStoreKitListener::failedTransaction;
    // The number in the second parameter is left out of the line. The using declaration keeps the
    // base's other overloads visible, which this override would hide.
    void failedTransaction(const std::string& id, int, const std::string& message, const std::string& detail) override {
        calls.push_back("failed " + id + " " + message + " " + detail);
    }
    void productsRequest(const std::string& title, const std::string& priceText, float price, const std::string& id,
                         const std::string& currency, void*) override {
        // to_string writes six decimals, so a price of 1.5 reads "1.500000".
        calls.push_back("price " + title + " " + priceText + " " + std::to_string(price) + " " + id + " " + currency);
    }
    void initedStoreKit(bool inited) override { calls.push_back("store " + std::to_string(inited)); }
    void OnVideoCompleted(const std::string& placement, bool skipped) override {
        calls.push_back("video " + placement + " " + std::to_string(skipped));
    }
    void OnAdmobVideoCompleted(const std::string& type, double amount) override {
        calls.push_back("reward " + type + " " + std::to_string(amount));
    }
    void OnAdmobVideoClosed() override { calls.push_back("closed"); }
    void OnVungleVideoCompleted(bool completed) override { calls.push_back("completed " + std::to_string(completed)); }
    void processGameCenterAuth(int result) override { calls.push_back("auth " + std::to_string(result)); }
    void changeLoginState(bool loggedIn, bool other) override {
        // The two flags stand without a space: logged in and not other gives "login 10".
        calls.push_back("login " + std::to_string(loggedIn) + std::to_string(other));
    }
    void updateLoginInfo(const hxFacebookLoginData& data, bool ok) override {
        calls.push_back("info " + data.id + "," + data.name + " " + std::to_string(ok));
    }

    std::vector<std::string>& calls;
};
