#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace platform {

class Node;

/// Gives nodes their share of each frame: first all actions, then all updates and timers in the order scheduled.
/// Nodes enrol through their own `runAction`, `scheduleUpdate` and `schedule`.
class Scheduler {
public:
    void update(float dt);

    /// Multiplies the dt of updates and actions; it outlives scenes.
    void setTimeScale(float scale) { m_timeScale = scale; }
    float getTimeScale() const { return m_timeScale; }

private:
    friend class Node;

    struct Timer {
        Node* node;                           // Null once cancelled.
        std::function<void(float)> callback;  // Empty for the node's own `update`.
        float interval = 0;
        float elapsed = 0;
    };

    void addTimer(Node& node, std::function<void(float)> callback, float interval);
    void cancelUpdate(const Node& node);
    void cancelTimers(const Node& node);
    void addAnimated(Node& node);
    void removeAnimated(Node& node);

    void stepActions(float dt);
    void prefetchAhead(std::size_t i) const;
    void runTimers(float dt);

    // Both lists change while they are walked, so removal leaves a gap that the walk closes when it is done.
    std::vector<std::unique_ptr<Timer>> m_timers;
    std::vector<Node*> m_animated;
    // The timers not yet cancelled, so that a node can leave without a walk over everyone else's.
    std::unordered_multimap<const Node*, Timer*> m_timersOfNodes;
    float m_timeScale = 1;
};

}  // namespace platform
