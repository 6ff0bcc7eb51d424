/*
 * Gives a new layer the window's size at that moment; later changes do not reach it.
 */
#include "platform/scene/layer.h"

#include "platform/scene/director.h"

namespace platform {

Layer::Layer() {
    ignoreAnchorPointForPosition(true);
    Node::setAnchorPoint(kAnchorCentre);
    Node::setContentSize(Director::get().getWindowSize());
}

}  // namespace platform
