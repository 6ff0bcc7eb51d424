// Raises the grade of a zombie kind for conquest points.
#pragma once

#include "windows/dialogs/window_common.h"

class hxWindowZombieGradeup : public hxWindowCommon {};
