// The game's only client of its game server. A request is one HTTP POST; its reply is first applied to the game's
// state and then reported to whoever waits for it. A transfer that keeps failing ends the game.
#pragma once

#include <memory>
#include <string>

#include "engine/singleton.h"
#include "json/json.h"
#include "online/network_commands.h"
#include "online/network_listener.h"
#include "platform/base/weak.h"

namespace platform {
struct HttpResponse;
}
class hxNetworkHandleResponse;

enum hxServerIndex : int {
    kLoginServer = 0,
    kGameServer = 1,
};

/// A request that has not been answered yet.
struct hxNetworkData {
    int serial = 0;
    int command = 0;
    int serverIndex = kGameServer;
    json::Object params;
    int sendTimeMs = 0;
    bool showLoading = false;
    platform::Weak<hxNetworkListener> listener;
    int retryCount = 0;
};

class hxNetwork : public hxSingleton<hxNetwork>, public platform::Trackable {
public:
    hxNetwork();
    ~hxNetwork() override;

    /// Sends a request and returns its serial. The listener, which may be null and may die before the reply, hears of
    /// the outcome in a later frame.
    int connect(int command, const json::Object& params, int serverIndex, hxNetworkListener* listener,
                bool showLoading);
    int connect(int command, hxNetworkListener* listener);

    void update(float dt);

    /// The form body that carries a command.
    static std::string getSendProtocol(int command, const json::Object& params);
    /// Decodes a reply and applies it to the game. Returns whether the request succeeded.
    bool handleResponse(const std::string& tag, const std::string& body) const;

private:
    void doConnect(const hxNetworkData& data);
    void onHttpRequestCompleted(const hxNetworkData& data, const platform::HttpResponse& response);
    void retryOrGiveUp(hxNetworkData data, const std::string& error);

    std::unique_ptr<hxNetworkHandleResponse> m_handleResponse;
    int m_lastSerial = 0;
};
