// An overlay of memory, frame rate and network figures for developer builds. Its owner schedules its update.
#pragma once

#include "platform/scene/node.h"

namespace platform {
class Label;
}

class hxLabelDebugInfo : public platform::Node {
public:
    hxLabelDebugInfo();

    void update(float dt) override;

private:
    void averageFrameRate();

    platform::Label* m_label;
    int m_frameRateSum = 0;
    int m_frameCount = 0;
    float m_averageFrameRate = 0;
};
