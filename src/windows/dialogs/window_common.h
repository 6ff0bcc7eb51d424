// The base of every dialog: a layer that dims the screen behind it.
#pragma once

#include "platform/render/color_layer.h"

class hxWindowCommon : public platform::ColorLayer {};
