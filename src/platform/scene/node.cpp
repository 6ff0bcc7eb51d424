/*
 * Keeps the scene tree and carries placement, drawing, running state and time through it. A parent
 * holds one reference to each child, taken in `addChild` and given back in `detach` or the
 * destructor. Callbacks may change the tree or the actions while these are being walked, so the
 * walks go over copies, emptied lists or a fixed count. Timers and actions are registered with the
 * director's scheduler, which must be told before a node goes.
 */
#include "platform/scene/node.h"

#include <algorithm>
#include <cassert>
#include <numbers>
#include <tuple>

#include "platform/actions/action.h"
#include "platform/render/renderer.h"
#include "platform/scene/director.h"

namespace platform {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

// Stamps each added child with a rising number, which settles the order among equal z; a child
// added again goes behind its equals in the list and so is drawn after them.
std::uint64_t g_arrivals = 0;

Scheduler& scheduler() {
    return Director::get().scheduler();
}

}  // namespace

Node::Node() = default;

Node::~Node() {
    if (m_hasTimers) scheduler().cancelTimers(*this);
    if (m_animationSlot != kNotAnimated) scheduler().removeAnimated(*this);

    // All are orphaned before any goes, so that a child's destructor may ask a sibling to leave.
    const NodeList children = std::exchange(m_children, {});
    // A child retained elsewhere outlives this node and must not keep a pointer to it.
    for (Node* child : children) {
        child->m_parent = nullptr;
    }
    for (Node* child : children) {
        child->release();
    }
}

// The child must not have a parent; take it out of the old one first.
void Node::addChild(Node* child, int zOrder) {
    assert(child && !child->m_parent);
    child->retain();
    child->m_parent = this;
    child->m_localZOrder = zOrder;
    child->m_arrival = ++g_arrivals;
    // Comparing with the last child is enough: after z 0 and 5, another 5 keeps the list sorted,
    // while a 3 does not.
    if (!m_children.empty() && m_children.back()->m_localZOrder > zOrder) m_childrenSorted = false;
    m_children.push_back(child);
    // Comes last, so that `onEnter` finds the child already in the tree.
    if (m_running) child->setRunning(true);
}

void Node::removeChild(Node* child, bool cleanup) {
    const auto found = std::ranges::find(m_children, child);
    if (found == m_children.end()) return;
    m_children.erase(found);
    detach(child, cleanup);
}

void Node::removeAllChildren() {
    // The list is emptied first, so children that an `onExit` adds here do not disturb the loop,
    // and they stay.
    for (Node* child : std::exchange(m_children, {})) {
        detach(child, true);
    }
}

void Node::removeFromParent(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

// The release comes last, as the parent's reference is what keeps the child alive through
// `onExit`. Without `cleanup` its actions and timers remain, and go on when it is added again.
void Node::detach(Node* child, bool cleanup) {
    child->m_parent = nullptr;
    child->setRunning(false);
    if (cleanup) child->cleanUp();
    child->release();
}

void Node::setRunning(bool running) {
    if (m_running == running) return;
    // A callback may drop the last other reference to this node.
    const Retained<Node> self = this;
    // Set before the walk, so that a child added by a callback is started by `addChild`, as the
    // copy below does not hold it.
    m_running = running;
    // The callbacks may add and remove children.
    for (const Retained<Node>& child : std::vector<Retained<Node>>(m_children.begin(), m_children.end())) {
        // Skips children that an earlier callback removed. The children hear of the change before
        // this node's own callback runs.
        if (child->m_parent == this) child->setRunning(m_running);
    }
    if (running) {
        onEnter();
    } else {
        onExit();
    }
}

void Node::cleanUp() {
    stopAllActions();
    if (m_hasTimers) scheduler().cancelTimers(*this);
    // The update is itself a timer, so its flag must fall too, or a later `scheduleUpdate` would
    // do nothing.
    m_hasTimers = m_updateScheduled = false;
    for (Node* child : m_children) {
        child->cleanUp();
    }
}

const NodeList& Node::getChildren() const {
    if (!m_childrenSorted) {
        // This sort is not stable, so the arrival number has to decide between equal z.
        std::ranges::sort(m_children, {},
                          [](const Node* node) { return std::pair(node->m_localZOrder, node->m_arrival); });
        m_childrenSorted = true;
    }
    return m_children;
}

// Searches the list as it stands, sorted or not, so tags should be unique among siblings; children
// without a tag have -1.
Node* Node::getChildByTag(int tag) const {
    const auto found = std::ranges::find(m_children, tag, &Node::m_tag);
    return found == m_children.end() ? nullptr : *found;
}

void Node::setLocalZOrder(int zOrder) {
    if (m_localZOrder == zOrder) return;
    m_localZOrder = zOrder;
    if (m_parent) m_parent->m_childrenSorted = false;
}

// A point is skewed first, then scaled, then turned, and moved last. The translation stays 0 until
// the end because the pivot's shift is worked out from the other parts alone.
Affine Node::getNodeToParentTransform() const {
    Affine transform{m_scale.x, 0, 0, m_scale.y, 0, 0};
    if (m_rotation != 0 || m_baselineRotation != 0) {
        const float baseline = m_baselineRotation * kRadiansPerDegree;
        const float upright = m_rotation * kRadiansPerDegree;
        const Affine turn{std::cos(baseline), -std::sin(baseline), std::sin(upright), std::cos(upright), 0, 0};
        transform = turn * transform;
    }
    if (m_skew != Vec2{}) {
        transform = transform *
                    Affine{1, std::tan(m_skew.y * kRadiansPerDegree), std::tan(m_skew.x * kRadiansPerDegree), 1, 0, 0};
    }

    const Size size = getContentSize();
    const Vec2 pivot{m_anchor.x * size.width, m_anchor.y * size.height};
    // Keeps the anchor in place. With width 100, anchor 0.5, scale 2 and position 10, the pivot at
    // 50 goes to 100, so tx is 10 - 100 = -90 and the pivot lands on 10. When the anchor is
    // ignored, tx is 10 + 50 - 100 = -40 and it lands on 60, where it would be unscaled.
    const Vec2 pivotShift = m_ignoreAnchorForPosition ? pivot - transform.apply(pivot) : -transform.apply(pivot);
    transform.tx = m_position.x + pivotShift.x;
    transform.ty = m_position.y + pivotShift.y;
    return transform;
}

// Climbs to the root on each call and stores nothing, so the cost grows with depth; `visit` passes
// the product down instead.
Affine Node::getNodeToWorldTransform() const {
    const Affine toParent = getNodeToParentTransform();
    return m_parent ? m_parent->getNodeToWorldTransform() * toParent : toParent;
}

Rect Node::getContentRect() const {
    const Size size = getContentSize();
    return {0, 0, size.width, size.height};
}

bool Node::isShownAt(Vec2 worldPoint) const {
    // The climb to the root for the conversion is made just for nodes that clip.
    if (!m_visible || (m_clipping && !getContentRect().contains(convertToNodeSpace(worldPoint)))) return false;
    return !m_parent || m_parent->isShownAt(worldPoint);
}

void Node::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!m_visible) return;
    const Affine toWorld = parentToWorld * getNodeToParentTransform();
    if (m_clipping) renderer.pushClip(toWorld.apply(getContentRect()));

    // A reference to the live list: neither `draw` nor a child's `visit` may add or remove
    // children here.
    const NodeList& children = getChildren();
    std::size_t next = 0;
    for (; next < children.size() && children[next]->m_localZOrder < 0; ++next) {
        children[next]->visit(renderer, toWorld);
    }
    draw(renderer, toWorld);
    for (; next < children.size(); ++next) {
        children[next]->visit(renderer, toWorld);
    }

    // Must match the push above, or the clip would also cut what is drawn after this node.
    if (m_clipping) renderer.popClip();
}

void Node::scheduleUpdate() {
    // The empty callback stands for the node's own `update`.
    if (!std::exchange(m_updateScheduled, true)) schedule(nullptr, 0);
}

void Node::unscheduleUpdate() {
    // `m_hasTimers` stays set, since other timers may remain.
    if (std::exchange(m_updateScheduled, false)) scheduler().cancelUpdate(*this);
}

void Node::schedule(std::function<void(float)> callback, float interval) {
    // Without this flag neither `cleanUp` nor the destructor would cancel the timer.
    m_hasTimers = true;
    scheduler().addTimer(*this, std::move(callback), interval);
}

Action* Node::runAction(Action* action) {
    m_actions.emplace_back(action);
    // The first action enters the node in the scheduler's list; further ones share that place.
    if (m_animationSlot == kNotAnimated) scheduler().addAnimated(*this);
    action->startWithTarget(this);
    return action;
}

void Node::stopAction(Action* action) {
    const auto found = std::ranges::find(m_actions, action, &Retained<Action>::get);
    // Emptied, not erased, because `stepActions` may be walking the list by index.
    if (found != m_actions.end()) found->reset();
}

void Node::stopAllActions() {
    for (Retained<Action>& action : m_actions) {
        action.reset();
    }
}

int Node::getNumberOfRunningActions() const {
    return static_cast<int>(std::ranges::count_if(m_actions, &Retained<Action>::get));
}

void Node::stepActions(float dt) {
    // Actions that these start take their first step in the next frame.
    const std::size_t count = m_actions.size();
    // Checked before each action, since a step may pause this node or take it out of the scene.
    for (std::size_t i = 0; i < count && isActive(); ++i) {
        // Keeps the action alive should its own step stop it.
        const Retained<Action> action = m_actions[i];
        if (!action) continue;
        action->step(dt);
        // Looked up again by index, as a step that starts actions may have moved the vector's
        // storage.
        if (action->isDone()) m_actions[i].reset();
    }
    // The walk is over, so the gaps can be closed.
    std::erase_if(m_actions, [](const Retained<Action>& action) { return !action; });
    if (m_actions.empty()) scheduler().removeAnimated(*this);
}

Listener* Node::addListener(Listener listener) {
    // Each listener has its own allocation, so the pointer returned stays valid when the vector
    // grows.
    return m_listeners.emplace_back(std::make_shared<Listener>(std::move(listener))).get();
}

void Node::removeListener(const Listener* listener) {
    std::erase_if(m_listeners, [listener](const auto& owned) { return owned.get() == listener; });
}

// Both callbacks accept everything, wherever it happens; passing the result to `removeListener`
// ends this.
Listener* Node::swallowAllTouches() {
    return addListener({.onTouchBegan = [](const Touch&) { return true; },
                        .swallow = true,
                        .onWheel = [](Vec2, float) { return true; }});
}

}  // namespace platform
