// The draw order of map objects by their position: the lower on the screen, the further in front.
#pragma once

#include "engine/geometry.h"

int getOrnamentZOrder(const CVector2<float>& position);
int getCloudZOrder(const CVector2<float>& position);
int getBuildingDrawPriority(const CVector2<float>& position);
int getNpcDrawPriority(const CVector2<float>& position);
