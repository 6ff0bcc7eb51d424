// Applies the game server's replies to the game. A reply is a list of records, each of which means the same whatever
// the request was. This class also answers the error boxes it raises, and uploads the push token when the server
// lacks it.
#pragma once

#include <optional>
#include <string>

#include "engine/engine_popup_listener.h"

namespace json {
class Value;
}

class hxNetworkHandleResponse : public hxEnginePopupListener {
public:
    /// Applies every record, also those after a failed one. Returns whether all of them succeeded.
    bool processResponse(const json::Value& reply);

    void update(float dt);
    void clickPopupWindow(void* box, int button) override;

private:
    bool processRecord(const json::Value& record);
    bool processReplyCode(int code);
    bool processServerCommand(const json::Value& params);
    void processServerError(const json::Value& params);
    void processUserInfo(const json::Value& params);
    void updateCheckAndSendPushToken(float dt);
    void* showErrorBox(const std::string& text);

    // Only the newest box of each kind acts.
    std::optional<void*> m_exitBox;
    std::optional<void*> m_restartBox;

    /// Seconds until the push token is next looked at; nothing while the timer is off.
    std::optional<float> m_pushTimer;
    std::string m_serverPushToken;
};
