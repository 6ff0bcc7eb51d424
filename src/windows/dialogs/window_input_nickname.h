// Lets a player without a nickname choose one.
#pragma once

#include "online/network_listener.h"
#include "windows/dialogs/window_common.h"

class hxWindowInputNickname : public hxWindowCommon, public hxNetworkListener {};

/// Null while the dialog is closed.
inline hxWindowInputNickname* g_windowInputNickname = nullptr;
