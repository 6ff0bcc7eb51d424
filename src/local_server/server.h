// The game server for one machine. It listens on a free port of 127.0.0.1, on threads of its own, from start() until
// it is destroyed: the game's commands, the event log, the notice page and the privacy page.
#pragma once

#include <memory>
#include <string>

#include "local_server/config.h"

namespace local_server {

class Server {
public:
    /// Null when no port can be had. A database that cannot be used is reported, but is no reason to fail.
    static std::unique_ptr<Server> start(Config config);

    virtual ~Server() = default;

    /// Scheme, host and port, without a final slash.
    virtual std::string url() const = 0;
};

}  // namespace local_server
