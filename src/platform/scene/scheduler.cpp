#include "platform/scene/scheduler.h"

#include <algorithm>

#include "platform/scene/node.h"

namespace platform {

void Scheduler::update(float dt) {
    const float scaled = dt * m_timeScale;
    stepActions(scaled);
    runTimers(scaled);
}

void Scheduler::stepActions(float dt) {
    const std::size_t count = m_animated.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (const Retained<Node> node = m_animated[i]) node->stepActions(dt);
    }

    std::size_t kept = 0;
    for (Node* node : m_animated) {
        if (!node) continue;
        node->m_animationSlot = kept;
        m_animated[kept++] = node;
    }
    m_animated.resize(kept);
}

void Scheduler::runTimers(float dt) {
    // The list may grow meanwhile: what is scheduled now runs last, in this same frame.
    for (std::size_t i = 0; i < m_timers.size(); ++i) {
        Timer& timer = *m_timers[i];
        if (!timer.node || !timer.node->isActive()) continue;
        timer.elapsed += dt;
        if (timer.elapsed < timer.interval) continue;

        const Retained<Node> node = timer.node;
        const float elapsed = std::exchange(timer.elapsed, 0.0f);
        if (timer.callback) {
            timer.callback(elapsed);
        } else {
            node->update(elapsed);
        }
    }
    std::erase_if(m_timers, [](const auto& timer) { return !timer->node; });
}

void Scheduler::addTimer(Node& node, std::function<void(float)> callback, float interval) {
    m_timers.push_back(std::make_unique<Timer>(Timer{&node, std::move(callback), interval}));
    m_timersOfNodes.emplace(&node, m_timers.back().get());
}

void Scheduler::cancelUpdate(const Node& node) {
    const auto [first, last] = m_timersOfNodes.equal_range(&node);
    const auto update = std::find_if(first, last, [](const auto& entry) { return !entry.second->callback; });
    if (update == last) return;
    update->second->node = nullptr;
    m_timersOfNodes.erase(update);
}

void Scheduler::cancelTimers(const Node& node) {
    const auto [first, last] = m_timersOfNodes.equal_range(&node);
    for (auto entry = first; entry != last; ++entry) {
        entry->second->node = nullptr;
    }
    m_timersOfNodes.erase(first, last);
}

void Scheduler::addAnimated(Node& node) {
    node.m_animationSlot = m_animated.size();
    m_animated.push_back(&node);
}

void Scheduler::removeAnimated(Node& node) {
    m_animated[std::exchange(node.m_animationSlot, Node::kNotAnimated)] = nullptr;
}

}  // namespace platform
