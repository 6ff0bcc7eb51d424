// Where the game's servers are. The hosts and the key are deployment settings, so they are looked up when needed.
#pragma once

#include <string>

std::string SERVER_URL();
std::string LOGIN_SERVER_URL();
std::string EVENT_LOG_URL();

// Pages for the browser.
std::string NOTICE_URL();
std::string PRIVACY_URL();

const std::string& NETWORK_SCRAMBLE_KEY();
