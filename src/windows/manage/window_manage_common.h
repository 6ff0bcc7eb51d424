// The base of every management page: a scrolling list of boards.
#pragma once

#include "platform/render/color_layer.h"

class hxWindowManageCommon : public platform::ColorLayer {};
