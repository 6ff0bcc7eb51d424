#pragma once

#include "platform/scene/node.h"

namespace platform {

/// A clipped window, as large as its content size, on a taller container that is dragged up and down. It opens at the
/// top, and gets a touch after those of its children that do not swallow it.
class ScrollView : public Node {
public:
    bool init();

    /// Adds to what scrolls. Content is placed from the container's lower-left corner.
    void addContent(Node* content) { m_container->addChild(content); }
    Node* getInnerContainer() const { return m_container; }
    /// The container is never smaller than the view. Resizing either keeps the distance scrolled from the top.
    void setInnerContainerSize(Size size);
    Size getInnerContainerSize() const { return m_container->getContentSize(); }
    void setContentSize(Size size) override;

    /// 0 is the top and 100 the bottom.
    float getScrolledPercent() const;
    void jumpToPercent(float percent);

    /// Whether the list glides on when the finger lets go.
    void setInertiaEnabled(bool enabled);

    /// The bar shows while the list moves. Its offset is measured inward from the lower-right corner.
    void setScrollBarOffset(Vec2 offset) { m_barOffset = offset; }
    void setScrollBarColor(Color4B color) { m_barColor = color; }
    void setScrollBarWidth(float width) { m_barWidth = width; }
    void setScrollBarAutoHide(bool autoHide) { m_barAutoHide = autoHide; }

    void update(float dt) override;
    void visit(Renderer& renderer, const Affine& parentToWorld) override;

private:
    bool beginDrag(const Touch& touch);
    void drag(const Touch& touch);
    void endDrag();
    bool turnWheel(Vec2 location, float notches);
    bool covers(Vec2 worldPoint) const;

    float scrollRange() const;
    void scrollTo(float distanceFromTop);
    void drawScrollBar(Renderer& renderer, const Affine& toWorld) const;

    Node* m_container = nullptr;
    Size m_wantedInnerSize;
    float m_scrolled = 0;
    float m_velocity = 0;
    float m_draggedThisFrame = 0;
    bool m_dragging = false;
    bool m_inertiaEnabled = true;

    Vec2 m_barOffset;
    Color4B m_barColor{255, 255, 255, 100};
    float m_barWidth = 6;
    float m_barSecondsLeft = 0;
    bool m_barAutoHide = true;
};

}  // namespace platform
