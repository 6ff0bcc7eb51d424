/*
 * Lets the player pan and zoom one large map within limits taken from the window size. Touches are
 * stored as map positions in m_touches: one finger drives stepDrag, two drive beginPinch and
 * stepPinch, and the wheel drives zoomByWheel. Both ways of zooming go through zoomBy, which
 * refreshes the position limits before setMapPosition clamps to them. A fast drag leaves its
 * velocity in m_inertia on release, and updateMoveMap uses it up frame by frame.
 */
#include "battle/map/window_map.h"

#include <algorithm>
#include <cmath>

#include "engine/engine_root.h"
#include "engine/lib.h"
#include "engine/screen.h"

using namespace platform;

namespace {

constexpr float kDragThreshold = 10;  // Design points.
constexpr float kNewVelocityWeight = 0.7f;
constexpr float kOldVelocityWeight = 0.3f;
constexpr float kPinchGain = 1.15f;
constexpr float kZoomPerWheelNotch = 1.1f;
constexpr float kLeastZoom = 0.5f;  // Of the design scale.

constexpr float kFlickMinVelocity = 10;  // Points per touch event.
constexpr float kFlickGain = 5;
constexpr float kGlideDeceleration = 240;
constexpr float kGlideStopVelocity = 100;

Vec2 getWindowSize() {
    return hxEngineRoot::getInstance()->getWindowSize();
}

// Works against the starting direction: from 300 with dt 0.5 it gives 180, then 60, which is below
// the stop velocity and becomes 0. The sign test catches a long frame that overshoots: 150 with dt
// 1.5 gives -210, which the size test alone would let run backwards.
float slowDown(float velocity, float startVelocity, float dt) {
    if (velocity == 0) return 0;
    const int direction = hxLib::getSign(startVelocity);
    velocity -= kGlideDeceleration * static_cast<float>(direction) * dt;
    return hxLib::getSign(velocity) != direction || std::abs(velocity) < kGlideStopVelocity ? 0 : velocity;
}

}  // namespace

void hxWindowMap::initMap(Node* node, int zOrder) {
    setAnchorPoint(kAnchorBottomLeft);
    node->setAnchorPoint(kAnchorBottomLeft);
    node->setPosition(0, 0);
    addChild(node, zOrder);
    m_mapSize = node->getContentSize();
    setContentSize(m_mapSize);

    const Vec2 window = getWindowSize();
    const bool hasArea = m_mapSize.width > 0 && m_mapSize.height > 0;
    // The larger ratio covers both axes: a 1000x500 window and a 2000x800 map give 0.5 and 0.625,
    // and 0.625 makes the map 1250x500. An empty map would divide by zero.
    const float fit = hasArea ? std::max(window.x / m_mapSize.width, window.y / m_mapSize.height) : 0;
    m_minScale = std::max(fit, g_defaultScale.x * kLeastZoom);
    // A map too small to cover the window at the design scale raises the maximum too, because
    // std::clamp in zoomBy needs ordered bounds.
    m_maxScale = std::max(m_minScale, g_defaultScale.x);

    // The order matters: the limits are computed from the scale, and setMapPosition clamps to the
    // limits.
    setScale(m_maxScale);
    updateScreenMaxMoveRect();
    setMapPosition({0, 0});
}

void hxWindowMap::setReceiveEvent() {
    addListener({
        .onTouchesBegan = [this](std::span<const Touch> touches) { onTouchesBegan(touches); },
        .onTouchesMoved = [this](std::span<const Touch> touches) { onTouchesMoved(touches); },
        .onTouchesEnded = [this](std::span<const Touch> touches) { onTouchesEnded(touches); },
        .onWheel =
            [this](Vec2 pointer, float notches) {
                zoomByWheel(pointer, notches);
                return true;
            },
    });
}

void hxWindowMap::setScale(float scale) {
    if (m_updateData) {
        m_updateData->scale = scale;
        m_updateData->changed = true;
    }
    Layer::setScale(scale);
}

void hxWindowMap::updateScreenMaxMoveRect() {
    m_minPosition = getWindowSize() - Vec2{m_mapSize.width, m_mapSize.height} * getScale();
}

void hxWindowMap::setMapPosition(const CVector2<float>& pos, bool axisLimited) {
    const int axes = axisLimited ? m_moveMapOption : kMoveHorizontally | kMoveVertically;
    if (axes & kMoveHorizontally) setPositionX(pos.x > 0 ? 0 : std::max(pos.x, m_minPosition.x));
    if (axes & kMoveVertically) setPositionY(pos.y > 0 ? 0 : std::max(pos.y, m_minPosition.y));
}

void hxWindowMap::centerMap(const CVector2<float>& mapPos) {
    setMapPosition(getWindowSize() / 2 - mapPos * getScale());
}

// ---- Touches ----

void hxWindowMap::onTouchesBegan(std::span<const Touch> touches) {
    m_inertia = {};
    m_dragVelocity = {};
    m_dragDistance = 0;
    for (const Touch& touch : touches) {
        m_touches.try_emplace(touch.id, getMapPosByTouch(touch));
    }
    if (m_touches.size() == 2) beginPinch();
    m_usedTouchEvent = false;
    m_touchDown = true;
}

void hxWindowMap::onTouchesMoved(std::span<const Touch> touches) {
    for (const Touch& touch : touches) {
        if (const auto known = m_touches.find(touch.id); known != m_touches.end()) {
            known->second = getMapPosByTouch(touch);
        }
    }
    if (m_pinch.active && m_touches.size() == 2) {
        stepPinch();
    } else if (touches.size() == 1) {
        // Once one finger of a pinch lifts, the other may drag, but m_touchDown is already false,
        // so onMoved is not called for it.
        if (!m_pinch.active) stepDrag(touches.front().delta());
        if (m_touchDown) onMoved(getMapPosByTouch(touches.front()));
    }
}

void hxWindowMap::onTouchesEnded(std::span<const Touch> touches) {
    if (m_dragVelocity.length() >= kFlickMinVelocity) {
        const Vec2 velocity = m_dragVelocity * kFlickGain;
        m_inertia = {.velocity = velocity, .startVelocity = velocity};
    }
    for (const Touch& touch : touches) {
        m_touches.erase(touch.id);
    }
    m_pinch.active = false;
    if (!m_usedTouchEvent && touches.size() == 1 && m_touchDown) onClicked(getMapPosByTouch(touches.front()));
    m_touchDown = false;
}

void hxWindowMap::stepDrag(const CVector2<float>& delta) {
    m_dragDistance += delta.length();
    m_dragVelocity = delta * kNewVelocityWeight + m_dragVelocity * kOldVelocityWeight;
    // The distance is the length of the path, and what is swallowed below the threshold is not
    // made up: at a design scale of 1, steps of 4 are ignored twice, and the third moves the map
    // by 4.
    if (m_dragDistance <= kDragThreshold * g_defaultScale.x) return;
    setMapPosition(getPosition() + delta, true);
    m_usedTouchEvent = true;
}

void hxWindowMap::updateMoveMap(float dt) {
    auto& [velocity, start] = m_inertia;
    if (velocity == Vec2{}) return;
    setMapPosition(getPosition() + velocity * dt, true);
    velocity = {slowDown(velocity.x, start.x, dt), slowDown(velocity.y, start.y, dt)};
}

// ---- Zoom ----

float hxWindowMap::getFingerDistance() const {
    return m_touches.begin()->second.distanceTo(m_touches.rbegin()->second);
}

void hxWindowMap::beginPinch() {
    const Vec2 midpoint = (m_touches.begin()->second + m_touches.rbegin()->second) / 2;
    m_pinch = {.active = true,
               .midpoint = midpoint,
               .offset = midpoint - getMapPosByScreenPos(getWindowSize() / 2),
               .distanceSum = getFingerDistance(),
               .sampleCount = 1};
}

void hxWindowMap::stepPinch() {
    const float distance = getFingerDistance();
    m_pinch.distanceSum += distance;
    ++m_pinch.sampleCount;
    const float average = m_pinch.distanceSum / static_cast<float>(m_pinch.sampleCount);

    m_usedTouchEvent = true;
    // Compares the distance with the running average: 100 and then 110 average 105, so the factor
    // is about 1.055. Two fingers on one point average 0 and must not divide.
    if (average > 0) zoomBy(1 + (distance / average - 1) * kPinchGain);
    setMapPosition(getWindowSize() / 2 - m_pinch.midpoint * getScale() + m_pinch.offset, true);
}

void hxWindowMap::zoomByWheel(const CVector2<float>& pointer, float notches) {
    // Read before zoomBy changes the scale. With the map at 0, scale 0.8 and the pointer at 400,
    // the point is 500; at 0.88 the map goes to -40, which keeps 500 under the pointer unless the
    // limits intervene.
    const Vec2 pointed = getMapPosByScreenPos(pointer);
    zoomBy(std::pow(kZoomPerWheelNotch, notches));
    setMapPosition(pointer - pointed * getScale(), true);
}

void hxWindowMap::zoomBy(float factor) {
    const float scale = std::clamp(getScale() * factor, m_minScale, m_maxScale);
    // Must come before setScale, while getScale() is still the old scale. A pivot of 200 going
    // from 1 to 0.8 shifts the map by 40, so the pivot stays at its height on the screen even if
    // setMapPosition may not touch y.
    setPositionY(getPositionY() + getZoomPivotY() * (getScale() - scale));
    setScale(scale);
    updateScreenMaxMoveRect();
}
