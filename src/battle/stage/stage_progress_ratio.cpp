// The stage's balancing of the human kinds.
#include <algorithm>
#include <cstdio>
#include <numeric>

#include "battle/stage/stage_progress.h"
#include "engine/lib.h"
#include "platform/base/numeric.h"

namespace {

void printWeights(const char* title, const std::vector<hxNpcSpawnData>& entries) {
    std::printf("%s", title);
    for (const hxNpcSpawnData& entry : entries) {
        std::printf("%4d ", platform::truncateTo<int>(entry.weight));
    }
    std::printf("\n");
}

}  // namespace

void hxStageProgress::setSpawnNpc(int entry, int count) {
    // An entry outside the stage's list is ignored.
    if (entry >= 0 && entry < std::ssize(m_spawnCounts)) m_spawnCounts[entry] += count;
}

// Each kind gets the share the stage wants less the surplus it has had so far, never below zero,
// and the results are scaled to add up to 100. With wanted shares of 60 and 40 and 8 and 2 units
// spawned, the surpluses are 20 and -20, so the new weights are 40 and 60.
void hxStageProgress::makeBalancedNpcRatio() {
    const int spawned = std::accumulate(m_spawnCounts.begin(), m_spawnCounts.end(), 0);
    float sum = 0;
    for (std::size_t i = 0; i < m_balancedSpawns.size(); ++i) {
        const double wanted = m_stage.npcSpawns[i].weight;
        const double surplus = spawned > 0 ? m_spawnCounts[i] * 100.0 / spawned - wanted : 0;
        m_balancedSpawns[i].weight = std::max(static_cast<float>(wanted - surplus), 0.0f);
        sum += m_balancedSpawns[i].weight;
    }
    for (std::size_t i = 0; i < m_balancedSpawns.size(); ++i) {
        float& weight = m_balancedSpawns[i].weight;
        // If no weight is left, the stage's own weights stand in, which also avoids a division by
        // zero.
        weight = sum > 0 ? weight * 100 / sum : m_stage.npcSpawns[i].weight;
    }
}

hxNpcSpawnData hxStageProgress::getRandomSpawnNpc(int& entry) const {
    const float percent = static_cast<float>(hxLib::nextRandom(0, 999)) * 0.1f;
    float sum = 0;
    for (entry = 0; entry < std::ssize(m_balancedSpawns); ++entry) {
        sum += m_balancedSpawns[entry].weight;
        // With weights of 40 and 60, a draw of 39.9 takes the first kind and 40.0 the second; a
        // kind of weight 0 cannot be drawn. The returned entry carries the stage's weight, not the
        // balanced one.
        if (percent < sum) return m_stage.npcSpawns[entry];
    }
    // Reached when the weights add up to less than the draw, through rounding for instance, or
    // when there are none. The entry is 0 even for an empty list.
    entry = 0;
    return m_stage.npcSpawns.empty() ? hxNpcSpawnData{.objectId = {}, .grade = 1} : m_stage.npcSpawns.front();
}

void hxStageProgress::showBalancedNpcRatio() const {
    std::printf("--------------------\nnpc    ");
    for (const hxNpcSpawnData& entry : m_stage.npcSpawns) {
        std::printf("%4s ", entry.objectId.c_str());
    }
    std::printf("\n");
    printWeights("require ", m_stage.npcSpawns);
    printWeights("balance ", m_balancedSpawns);
    std::printf("current ");
    for (const int count : m_spawnCounts) {
        std::printf("%4d ", count);
    }
    std::printf("\n");
}
