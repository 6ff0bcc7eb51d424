/*
 * Scrolls a container vertically inside a clipped view, by dragging, by wheel or by gliding on
 * after a drag. Each of these ends in scrollTo, which clamps the distance from the top and moves
 * the container. During a drag, update turns the distance covered in each frame into a speed;
 * after it, update uses that speed up.
 */
#include "platform/widgets/scroll_view.h"

#include <algorithm>

#include "platform/scene/director.h"

namespace platform {
namespace {

constexpr float kGlideFriction = 4;     // The speed falls by a factor of e this many times a second.
constexpr float kRestingSpeed = 10;     // Pixels a second.
constexpr float kDragSmoothing = 0.5f;  // The weight of the latest frame in the finger's speed.
constexpr float kViewsPerNotch = 0.2f;

}  // namespace

bool ScrollView::init() {
    setClipping(true);
    // The sizing methods dereference the container, so it must exist before either of them is
    // called.
    m_container = create<Node>();
    addChild(m_container);
    addListener({.onTouchBegan = [this](const Touch& touch) { return beginDrag(touch); },
                 .onTouchMoved = [this](const Touch& touch) { drag(touch); },
                 .onTouchEnded = [this](const Touch&) { endDrag(); },
                 .onTouchCancelled = [this](const Touch&) { endDrag(); },
                 .swallow = true,
                 .onWheel = [this](Vec2 location, float notches) { return turnWheel(location, notches); }});
    scheduleUpdate();
    return true;
}

void ScrollView::setContentSize(Size size) {
    Node::setContentSize(size);
    // Starts again from the size asked for, not the enlarged one. With 300 wanted, a view 400 high
    // makes the container 400; shrinking the view to 200 brings it back to 300.
    setInnerContainerSize(m_wantedInnerSize);
}

void ScrollView::setInnerContainerSize(Size size) {
    m_wantedInnerSize = size;
    const Size view = getContentSize();
    // The container is at least as large as the view, so scrollRange is not negative and the clamp
    // in scrollTo has valid bounds.
    m_container->setContentSize({std::max(size.width, view.width), std::max(size.height, view.height)});
    scrollTo(m_scrolled);
}

float ScrollView::getScrolledPercent() const {
    return scrollRange() > 0 ? 100 * m_scrolled / scrollRange() : 0;
}

void ScrollView::jumpToPercent(float percent) {
    m_velocity = 0;
    scrollTo(scrollRange() * percent / 100);
}

void ScrollView::setInertiaEnabled(bool enabled) {
    m_inertiaEnabled = enabled;
    if (!enabled) m_velocity = 0;
}

float ScrollView::scrollRange() const {
    return getInnerContainerSize().height - getContentSize().height;
}

void ScrollView::scrollTo(float distanceFromTop) {
    // The exact distance is kept and only the position is rounded, so slow movements still add up.
    // With a range of 300, y goes from -300 at the top to 0 at the bottom.
    m_scrolled = std::clamp(distanceFromTop, 0.0f, scrollRange());
    // Whole pixels keep the text sharp.
    m_container->setPositionY(std::round(m_scrolled) - scrollRange());
}

bool ScrollView::beginDrag(const Touch& touch) {
    if (m_dragging || !isShownAt(touch.location)) return false;
    m_dragging = true;
    // Touching the view stops a glide.
    m_velocity = m_draggedThisFrame = 0;
    return true;
}

void ScrollView::drag(const Touch& touch) {
    // Measured in the view's space, because the container itself moves during the drag.
    const float distance = convertToNodeSpace(touch.location).y - convertToNodeSpace(touch.previousLocation).y;
    m_draggedThisFrame += distance;
    scrollTo(m_scrolled + distance);
}

void ScrollView::endDrag() {
    m_dragging = false;
    if (!m_inertiaEnabled) m_velocity = 0;
}

bool ScrollView::turnWheel(Vec2 location, float notches) {
    if (!isShownAt(location)) return false;
    m_velocity = 0;
    // One notch moves a view 200 high by 40 pixels, towards the top when positive.
    scrollTo(m_scrolled - notches * kViewsPerNotch * getContentSize().height);
    return true;
}

void ScrollView::update(float dt) {
    // A list follows the hand, however fast the game runs.
    const float seconds = dt / Director::get().scheduler().getTimeScale();
    // Also catches NaN, from 0 / 0.
    if (!(seconds > 0)) return;

    if (m_dragging) {
        // Each frame takes the distance and zeroes it. A finger held still halves the speed each
        // frame, 800 to 400 to 200, so a pause before lifting leaves little glide.
        m_velocity = std::lerp(m_velocity, std::exchange(m_draggedThisFrame, 0.0f) / seconds, kDragSmoothing);
    } else if (std::abs(m_velocity) > kRestingSpeed) {
        scrollTo(m_scrolled + m_velocity * seconds);
        // Exponential decay slows the glide alike at any frame rate. From 1000 pixels a second it
        // rests after a little over a second.
        m_velocity *= std::exp(-kGlideFriction * seconds);
    }
}

}  // namespace platform
