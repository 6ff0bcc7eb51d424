// Covers the field while the next stage's pictures load, a few in each frame so that the screen stays alive.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/render/color_layer.h"

class hxLayerLoading : public platform::ColorLayer {
public:
    bool init();
    void update(float dt) override { updateLoading(dt); }

    // Queues a sprite. The empty name and names already queued are passed over.
    void addLoadingSprites(const std::string& name);
    void startLoading();
    bool isEndLoading() const { return m_phase == Phase::Ended; }

private:
    enum class Phase { Collecting, Starting, Loading, Ended };

    void initShowLoading();
    void updateLoading(float dt);
    void loadNextBatch();

    std::set<std::string> m_pendingNames;
    std::vector<std::string> m_loadList;
    std::size_t m_loadedCount = 0;
    Phase m_phase = Phase::Collecting;
};
