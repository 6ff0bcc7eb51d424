/*
 * Composes each address from the current settings on every call, so changed settings take effect
 * with the next request.
 */
#include "online/server_addresses.h"

#include "engine/settings.h"

std::string SERVER_URL() {
    return settings().serverUrl + "/nm/nm_r_1001/main/access.php";
}

std::string LOGIN_SERVER_URL() {
    return SERVER_URL();
}

std::string EVENT_LOG_URL() {
    return settings().logUrl + "/qv/nm/log.php";
}

std::string NOTICE_URL() {
    return settings().serverUrl + "/nm/notice/notice.php";
}

std::string PRIVACY_URL() {
    // A web host is optional; while none is set, the page comes from the game server's host.
    return (settings().webUrl.empty() ? settings().serverUrl : settings().webUrl) + "/qv/pp/pp2.php";
}

const std::string& NETWORK_SCRAMBLE_KEY() {
    return settings().scrambleKey;
}
