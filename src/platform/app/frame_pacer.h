#pragma once

namespace platform {

/// Holds the main loop to its frame interval by sleeping, so that it does not depend on the display's refresh.
class FramePacer {
public:
    FramePacer() { restart(); }

    /// Sleeps until the next frame is due, and gives the seconds since the last one. A stall counts as a short one.
    float waitForFrame(float intervalSeconds);
    /// Forgets the time that has passed, as after a stay in the background.
    void restart();

private:
    double m_dueMs = 0;
    long long m_lastFrameMs = 0;
};

}  // namespace platform
