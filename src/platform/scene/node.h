#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/geometry.h"
#include "platform/base/ref.h"
#include "platform/input/listener.h"

namespace platform {

class Action;
class Node;
class Renderer;

/// A node's children, kept beside the nodes themselves.
using NodeList = std::vector<Node*, ObjectAllocator<Node*>>;

/// An element of the scene tree: a box placed in its parent's box, which owns its children. Its updates, actions and
/// listeners may be set up at any time, act only while it is in the running scene, and end with it.
class Node : public Ref {
public:
    Node();
    ~Node() override;

    /// The second step of `create`. Not virtual: each class declares its own, with the arguments it needs.
    bool init() { return true; }

    // The tree. Removing a node may destroy it at once; hold a `Retained` to go on using it.

    void addChild(Node* child) { addChild(child, child->m_localZOrder); }
    void addChild(Node* child, int zOrder);
    /// With `cleanup`, the actions and updates of the child and all below it end.
    void removeChild(Node* child, bool cleanup = true);
    void removeAllChildren();
    void removeFromParent(bool cleanup = true);
    Node* getParent() const { return m_parent; }
    /// In drawing order. Adding or removing a child invalidates the list.
    const NodeList& getChildren() const;
    Node* getChildByTag(int tag) const;

    void setLocalZOrder(int zOrder);
    int getLocalZOrder() const { return m_localZOrder; }
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }

    bool isRunning() const { return m_running; }
    /// Called when the node has joined the running scene, and when it has left it.
    virtual void onEnter() {}
    virtual void onExit() {}

    // Placement. No virtual setter calls another.

    void setPosition(Vec2 position) { m_position = position; }
    void setPosition(float x, float y) { m_position = {x, y}; }
    void setPositionX(float x) { m_position.x = x; }
    void setPositionY(float y) { m_position.y = y; }
    Vec2 getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }

    virtual void setContentSize(Size size) { m_contentSize = size; }
    virtual Size getContentSize() const { return m_contentSize; }
    /// The point of the box, from 0 to 1 on each axis, that lies at the position and about which it turns and scales.
    virtual void setAnchorPoint(Vec2 anchor) { m_anchor = anchor; }
    virtual Vec2 getAnchorPoint() const { return m_anchor; }
    /// Places the box by its lower-left corner; it still turns and scales about the anchor.
    virtual void ignoreAnchorPointForPosition(bool ignore) { m_ignoreAnchorForPosition = ignore; }

    virtual void setScale(float scale) { m_scale = {scale, scale}; }
    virtual void setScale(float x, float y) { m_scale = {x, y}; }
    virtual void setScaleX(float x) { m_scale.x = x; }
    virtual void setScaleY(float y) { m_scale.y = y; }
    float getScale() const { return m_scale.x; }
    float getScaleX() const { return m_scale.x; }
    float getScaleY() const { return m_scale.y; }
    /// Angles are in degrees, clockwise.
    virtual void setRotation(float degrees) { m_rotation = m_baselineRotation = degrees; }
    float getRotation() const { return m_rotation; }
    /// These turn the box's upright edges alone, and its baseline alone; a rotation turns both.
    virtual void setRotationSkewX(float degrees) { m_rotation = degrees; }
    virtual void setRotationSkewY(float degrees) { m_baselineRotation = degrees; }
    virtual void setSkewX(float degrees) { m_skew.x = degrees; }
    virtual void setSkewY(float degrees) { m_skew.y = degrees; }
    float getSkewX() const { return m_skew.x; }
    float getSkewY() const { return m_skew.y; }

    Affine getNodeToParentTransform() const;
    Affine getNodeToWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 point) const { return getNodeToWorldTransform().apply(point); }
    Vec2 convertToNodeSpace(Vec2 point) const { return getNodeToWorldTransform().inverse().apply(point); }
    /// The box in its own space, and in its parent's.
    Rect getContentRect() const;
    Rect getBoundingBox() const { return getNodeToParentTransform().apply(getContentRect()); }

    // Looks. Visibility reaches the children; colour and opacity do not.

    virtual void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }
    virtual void setColor(Color3B color) { m_color = color; }
    Color3B getColor() const { return m_color; }
    virtual void setOpacity(std::uint8_t opacity) { m_opacity = opacity; }
    std::uint8_t getOpacity() const { return m_opacity; }
    /// Cuts off whatever the node and its children draw outside its box.
    void setClipping(bool clipping) { m_clipping = clipping; }
    /// Whether something that this node drew at the point of the window would be neither hidden nor clipped.
    bool isShownAt(Vec2 worldPoint) const;

    /// Draws the children of negative z, the node itself, then the other children.
    virtual void visit(Renderer& renderer, const Affine& parentToWorld);
    virtual void draw(Renderer& /*renderer*/, const Affine& /*toWorld*/) {}

    // Time.

    virtual void update(float /*dt*/) {}
    /// Has `update` called every frame, after the nodes scheduled earlier. Twice is harmless.
    void scheduleUpdate();
    void unscheduleUpdate();
    /// Calls back every `interval` seconds with the time since the last call, until the node is cleaned up.
    void schedule(std::function<void(float)> callback, float interval);

    /// What a look-ahead asks for, some turns apart: the node's own fields, which it may not read yet; what those
    /// point to; then what that points to in turn.
    enum class Prefetch { OwnFields, Pointees, Further };
    /// Asks for the memory that this node's `update` will read to be brought near, some turns ahead of it. Nothing
    /// changes.
    virtual void prefetchForUpdate(Prefetch /*what*/) const {}
    /// Asks for what showing, hiding and placing the node touch, without reading it.
    void prefetchPlacement() const {
        __builtin_prefetch(this);
        __builtin_prefetch(&m_position);
    }

    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopAllActions();
    int getNumberOfRunningActions() const;

    /// Holds the updates and actions of this node alone.
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }

    // Input. Hidden nodes hear it too.

    /// The node owns the listener; the result stays valid for changing or removing it.
    Listener* addListener(Listener listener);
    void removeListener(const Listener* listener);
    /// Makes the node modal: no touch and no turn of the wheel gets past it to what lies behind.
    Listener* swallowAllTouches();

private:
    friend class Director;
    friend class Input;
    friend class Scheduler;

    static constexpr std::size_t kNotAnimated = SIZE_MAX;

    void setRunning(bool running);
    void cleanUp();
    void detach(Node* child, bool cleanup);
    void stepActions(float dt);
    bool isActive() const { return m_running && !m_paused; }

    // What every frame's walk over the actions reads comes first, so that it shares the head's cache line.
    bool m_running = false;
    bool m_paused = false;
    bool m_visible = true;
    bool m_hasTimers = false;
    // A stopped action leaves a gap until the next step.
    std::vector<Retained<Action>, ObjectAllocator<Retained<Action>>> m_actions;
    std::size_t m_animationSlot = kNotAnimated;

    Node* m_parent = nullptr;
    mutable NodeList m_children;
    std::uint64_t m_arrival = 0;
    int m_localZOrder = 0;
    int m_tag = -1;

    Vec2 m_position;
    Vec2 m_anchor;
    Vec2 m_scale{1, 1};
    Vec2 m_skew;
    Size m_contentSize;
    float m_rotation = 0;
    float m_baselineRotation = 0;
    Color3B m_color;
    std::uint8_t m_opacity = 255;
    mutable bool m_childrenSorted = true;
    bool m_ignoreAnchorForPosition = false;
    bool m_clipping = false;
    bool m_updateScheduled = false;

    std::vector<std::shared_ptr<Listener>> m_listeners;
};

}  // namespace platform
