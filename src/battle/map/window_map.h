// A layer that shows one large map, which the player pans with one finger and zooms with two or with the mouse wheel.
// It keeps the map covering the window and tells a tap from a drag.
#pragma once

#include <map>
#include <span>

#include "engine/geometry.h"
#include "platform/scene/layer.h"

// Where a camera reports its zoom, for those who poll it.
struct hxWindowMapUpdateData {
    float x = 0;
    float y = 0;
    float scale = 1.0f;
    bool changed = false;
};

class hxWindowMap : public platform::Layer {
public:
    // The bits of the move-map option.
    static constexpr int kMoveVertically = 1;
    static constexpr int kMoveHorizontally = 2;

    // Adopts the node, whose size is the map's from now on.
    virtual void initMap(platform::Node* node, int zOrder);
    void setReceiveEvent();
    // The axes along which the player may move the map.
    void setMoveMapOption(int mask) { m_moveMapOption = mask; }
    // The record must outlive the camera.
    void setMapUpdateInfo(hxWindowMapUpdateData* data) { m_updateData = data; }

    // Puts the map's origin at a screen position, as far as the limits allow. With `axisLimited` it obeys the
    // move-map option too.
    void setMapPosition(const CVector2<float>& pos, bool axisLimited = false);
    void centerMap(const CVector2<float>& mapPos);
    void updateScreenMaxMoveRect();
    using Layer::setScale;
    void setScale(float scale) override;

    CVector2<float> getMapPosByTouch(const platform::Touch& touch) const { return convertToNodeSpace(touch.location); }
    CVector2<float> getMapPosByScreenPos(const CVector2<float>& pos) const { return convertToNodeSpace(pos); }
    CVector2<float> getScreenPosByMapPos(const CVector2<float>& pos) const { return convertToWorldSpace(pos); }
    CVector2<float> getMapPosByNodeSpace(const CVector2<float>& pos) const { return pos; }

    bool isUseZoom() const { return true; }
    bool isUseDragScreen() const { return true; }
    // Whether the current touch has moved or zoomed the map, which makes its release no tap.
    bool isUsedTouchEvent() const { return m_usedTouchEvent; }
    void setUsedTouchEvent(bool used) { m_usedTouchEvent = used; }

    void update(float dt) override { updateMoveMap(dt); }
    // Lets the map glide on after a flick.
    void updateMoveMap(float dt);

    virtual void onTouchesBegan(std::span<const platform::Touch> touches);
    virtual void onTouchesMoved(std::span<const platform::Touch> touches);
    virtual void onTouchesEnded(std::span<const platform::Touch> touches);
    virtual void onClicked(const CVector2<float>& /*mapPos*/) {}
    virtual void onMoved(const CVector2<float>& /*mapPos*/) {}

protected:
    // The y in the map that stays where it is on the screen when a map that may not move vertically is zoomed.
    virtual float getZoomPivotY() const { return 0; }

private:
    struct Pinch {
        bool active = false;
        CVector2<float> midpoint;  // In the map.
        CVector2<float> offset;    // Of the midpoint from the map point under the screen's centre.
        float distanceSum = 0;
        int sampleCount = 0;
    };

    struct Inertia {
        CVector2<float> velocity;
        CVector2<float> startVelocity;
    };

    float getFingerDistance() const;
    void beginPinch();
    void stepPinch();
    void stepDrag(const CVector2<float>& delta);
    void zoomByWheel(const CVector2<float>& pointer, float notches);
    void zoomBy(float factor);

    platform::Size m_mapSize;
    float m_minScale = 1.0f;
    float m_maxScale = 1.0f;
    CVector2<float> m_minPosition;  // The greatest is the origin.
    int m_moveMapOption = kMoveVertically | kMoveHorizontally;
    hxWindowMapUpdateData* m_updateData = nullptr;

    std::map<int, CVector2<float>> m_touches;  // Map positions by touch id.
    bool m_touchDown = false;
    bool m_usedTouchEvent = false;
    float m_dragDistance = 0;
    CVector2<float> m_dragVelocity;  // Smoothed, in points per event.
    Pinch m_pinch;
    Inertia m_inertia;
};
