#pragma once

#include "platform/render/blend.h"

// How one visual effect is drawn. The defaults serve an effect that the sheet does not list.
struct hxEffectData {
    platform::Blend blend{platform::BlendFactor::SrcAlpha, platform::BlendFactor::OneMinusSrcAlpha};
    float scale = 1.0f;
};
