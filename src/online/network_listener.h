// Waits for a reply of the game server. By the time it is called the reply has been applied to the game's state.
#pragma once

#include <string>

#include "platform/base/weak.h"

namespace json {
class Value;
}

class hxNetworkListener : public virtual platform::Trackable {
public:
    /// `serial` is what hxNetwork::connect returned, `body` the still encoded reply and `tag` the command number as
    /// text. `result` is always an empty object.
    virtual void connectResult(int serial, bool success, const std::string& body, const std::string& tag,
                               const json::Value& result) = 0;

protected:
    ~hxNetworkListener() override = default;
};
