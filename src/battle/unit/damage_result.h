// What came of a hit.
#pragma once

#include <vector>

class hxDefaultObject;

struct hxDamageResult {
    long long damage = 0;  // Negative for a heal.
    bool critical = false;
};

struct hxSendDamageResult {
    hxDefaultObject* target = nullptr;
    hxDamageResult result;
};

// One entry for each unit hit, in the order they were hit.
using DamageResults = std::vector<hxSendDamageResult>;
