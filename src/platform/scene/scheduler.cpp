#include "platform/scene/scheduler.h"

#include <algorithm>

#include "platform/actions/action.h"
#include "platform/scene/node.h"

namespace platform {

void Scheduler::update(float dt) {
    const float scaled = dt * m_timeScale;
    stepActions(scaled);
    runTimers(scaled);
}

// A large battle walks thousands of nodes, scattered over the heap, and each of their actions; waiting for each in
// turn leaves the processor idle most of the frame. So the walk asks for each node's memory some turns ahead, a step
// deeper at each stage: the node, then what it points to, then what that points to. A slot that holds a node holds a
// live one, so reading it ahead is safe; the prefetches themselves never fault.
void Scheduler::prefetchAhead(std::size_t i) const {
    constexpr std::size_t kHeadAhead = 24;
    constexpr std::size_t kFieldsAhead = 16;
    constexpr std::size_t kPointeesAhead = 10;
    constexpr std::size_t kFurtherAhead = 5;
    constexpr std::size_t kInnerAhead = 2;
    const std::size_t count = m_animated.size();
    const auto ahead = [&](std::size_t distance) { return i + distance < count ? m_animated[i + distance] : nullptr; };
    if (const Node* node = ahead(kHeadAhead)) {
        __builtin_prefetch(node);
        __builtin_prefetch(&node->m_animationSlot);
    }
    if (const Node* node = ahead(kFieldsAhead)) node->prefetchForUpdate(Node::Prefetch::OwnFields);
    if (const Node* node = ahead(kPointeesAhead)) {
        __builtin_prefetch(node->m_actions.data());
        node->prefetchForUpdate(Node::Prefetch::Pointees);
    }
    if (const Node* node = ahead(kFurtherAhead)) {
        for (const Retained<Action>& action : node->m_actions)
            __builtin_prefetch(action.get());
        node->prefetchForUpdate(Node::Prefetch::Further);
    }
    if (const Node* node = ahead(kInnerAhead)) {
        for (const Retained<Action>& action : node->m_actions)
            if (action) action->prefetchForStep();
    }
}

void Scheduler::stepActions(float dt) {
    const std::size_t count = m_animated.size();
    for (std::size_t i = 0; i < count; ++i) {
        prefetchAhead(i);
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
