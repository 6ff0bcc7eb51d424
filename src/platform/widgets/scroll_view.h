#pragma once

#include "platform/scene/node.h"

namespace platform {

/// A clipped window, as large as its content size, on a taller container that is dragged up and down. It opens at the
/// top, and gets a touch after those of its children that do not swallow it. It has no scroll bar.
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

    void update(float dt) override;

private:
    bool beginDrag(const Touch& touch);
    void drag(const Touch& touch);
    void endDrag();
    bool turnWheel(Vec2 location, float notches);

    float scrollRange() const;
    void scrollTo(float distanceFromTop);

    Node* m_container = nullptr;
    Size m_wantedInnerSize;
    float m_scrolled = 0;
    float m_velocity = 0;
    float m_draggedThisFrame = 0;
    bool m_dragging = false;
    bool m_inertiaEnabled = true;
};

}  // namespace platform
