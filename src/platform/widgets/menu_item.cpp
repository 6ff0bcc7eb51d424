/*
 * Keeps up to three images as children and shows the one that fits the current state. Each change
 * of state or image ends in showCurrentImage, which hides the others.
 */
#include "platform/widgets/menu_item.h"

namespace platform {

bool MenuItem::init(Node* normal, Node* selected, Node* disabled, Callback callback) {
    m_callback = std::move(callback);
    setAnchorPoint(kAnchorCentre);
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItem::selected() {
    m_selected = true;
    showCurrentImage();
}

void MenuItem::unselected() {
    m_selected = false;
    showCurrentImage();
}

void MenuItem::activate() {
    if (!m_enabled || !m_callback) return;
    // Keeps the item alive until the callback returns, even if the callback drops the last other
    // reference to it.
    const Retained<MenuItem> self = this;
    const Callback callback = m_callback;  // It may replace itself.
    callback(this);
}

void MenuItem::setEnabled(bool enabled) {
    m_enabled = enabled;
    showCurrentImage();
}

void MenuItem::setNormalImage(Node* image) {
    replaceImage(m_normalImage, image);
    if (image) setContentSize(image->getContentSize());
}

void MenuItem::replaceImage(Node*& slot, Node* image) {
    Node* old = std::exchange(slot, image);
    // The slot already holds the new image, so a match here means that the old one still serves
    // another state and must stay a child.
    if (old && old != m_normalImage && old != m_selectedImage && old != m_disabledImage) removeChild(old);
    if (image && image->getParent() != this) {
        image->setAnchorPoint(kAnchorBottomLeft);
        addChild(image);
    }
    showCurrentImage();
}

void MenuItem::showCurrentImage() {
    Node* current = !m_enabled ? m_disabledImage : m_selected ? m_selectedImage : m_normalImage;
    if (!current) current = m_normalImage;
    for (Node* image : {m_normalImage, m_selectedImage, m_disabledImage}) {
        // Compares nodes, not slots, so an image shared by two states stays visible.
        if (image) image->setVisible(image == current);
    }
}

}  // namespace platform
