// The layer that ends a stage: it does the bookkeeping of a win or a loss, shows the banner and moves on.
#pragma once

#include "online/network_listener.h"
#include "platform/render/color_layer.h"

class hxGameResult : public platform::ColorLayer, public hxNetworkListener {
public:
    /// The server's result of the dungeon that it runs.
    void setStageResult(const json::Value& record);
};

/// Null while no result is shown.
inline hxGameResult* g_gameResult = nullptr;
