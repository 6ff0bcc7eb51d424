// The plates on which amounts of a currency are written.
#pragma once

#include <string>

#include "progress/asset.h"

/// Stands in for the currency of a price that is paid in real money.
inline constexpr Asset kStoreMoney{100};

/// Conquest points have no plate of their own and get that of gold.
std::string getResourceSpriteIdByResourceType(Asset asset);
std::string getShopResourceSpriteIdByResourceType(Asset asset);
