// The saved state of one main upgrade: nothing beyond its level and grade.
#pragma once

#include "progress/upgrade_rank.h"

class hxMainUpgradeData : public UpgradeRank {};
