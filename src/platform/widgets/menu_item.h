#pragma once

#include <functional>

#include "platform/scene/node.h"

namespace platform {

/// A button of a `Menu`: shows its normal, selected or disabled image, and is as large as the normal one.
/// One node may serve as several of the images; a missing selected or disabled image falls back to the normal one.
class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem*)>;

    bool init(Node* normal, Node* selected, Node* disabled, Callback callback);

    /// A finger went down on the item or came back to it, and was lifted or left it.
    virtual void selected();
    virtual void unselected();
    /// Calls back, if enabled. The callback may destroy the item's window.
    virtual void activate();

    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    bool isSelected() const { return m_selected; }
    void setCallback(Callback callback) { m_callback = std::move(callback); }

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image) { replaceImage(m_selectedImage, image); }
    void setDisabledImage(Node* image) { replaceImage(m_disabledImage, image); }
    Node* getNormalImage() const { return m_normalImage; }
    Node* getSelectedImage() const { return m_selectedImage; }
    Node* getDisabledImage() const { return m_disabledImage; }

private:
    void replaceImage(Node*& slot, Node* image);
    void showCurrentImage();

    Callback m_callback;
    Node* m_normalImage = nullptr;
    Node* m_selectedImage = nullptr;
    Node* m_disabledImage = nullptr;
    bool m_enabled = true;
    bool m_selected = false;
};

}  // namespace platform
