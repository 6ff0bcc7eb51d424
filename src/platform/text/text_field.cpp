/*
 * Edits a text through a label that is drawn by hand, and tracks which single field is attached to
 * the keyboard. Typed input asks the delegate first and then goes through setText, which keeps the
 * stored text valid UTF-8 and drops any composition. Each change of text or composition ends in
 * refreshLabel, so the content size follows what is shown.
 */
#include "platform/text/text_field.h"

#include <utf8.h>

namespace platform {
namespace {

constexpr Color3B kPlaceholderColor{127, 127, 127};

Weak<TextField> g_attached;

}  // namespace

TextField* TextField::getAttached() {
    return g_attached.get();
}

bool TextField::init(std::string placeholder, const std::string& font, float fontSize) {
    m_placeholder = std::move(placeholder);
    m_label = create<Label>("", font, fontSize);
    setAnchorPoint(kAnchorCentre);
    refreshLabel();
    return true;
}

bool TextField::attach() {
    if (isAttached()) return true;
    if (m_delegate && m_delegate->onTextFieldAttach(*this)) return false;
    // Both this field's delegate and the field attached so far must agree before g_attached
    // changes. A refusal by either leaves the other field attached.
    if (TextField* other = getAttached(); other && !other->detach()) return false;
    g_attached = this;
    return true;
}

bool TextField::detach() {
    if (!isAttached()) return true;
    if (m_delegate && m_delegate->onTextFieldDetach(*this)) return false;
    g_attached = nullptr;
    // An unfinished composition is discarded here, not added to the text.
    setComposition({});
    return true;
}

void TextField::setText(std::string text) {
    m_text = utf8::is_valid(text) ? std::move(text) : utf8::replace_invalid(text);
    m_composition.clear();
    refreshLabel();
}

void TextField::insertText(std::string_view text) {
    const Retained<TextField> keepAlive(this);  // The delegate may close its dialog.
    // Without a line break, find gives npos and the whole text is taken. "ab\ncd" inserts "ab",
    // then counts as Enter; a lone line break inserts nothing.
    const std::string_view typed = text.substr(0, text.find('\n'));
    if (!typed.empty() && !(m_delegate && m_delegate->onTextFieldInsert(*this, typed))) {
        setText(m_text + std::string(typed));
    }
    if (typed.size() < text.size() && !(m_delegate && m_delegate->onTextFieldEnter(*this))) detach();
}

void TextField::deleteBackward() {
    if (m_text.empty()) return;
    const Retained<TextField> keepAlive(this);
    auto last = m_text.end();
    // Steps back over one whole code point, however many bytes it has. The unchecked version needs
    // valid UTF-8, which setText ensures.
    utf8::unchecked::prior(last);
    std::string kept(m_text.begin(), last);
    if (m_delegate && m_delegate->onTextFieldDeleteBackward(*this, std::string(last, m_text.end()))) return;
    setText(std::move(kept));
}

void TextField::setComposition(std::string composition) {
    m_composition = std::move(composition);
    refreshLabel();
}

void TextField::draw(Renderer& renderer, const Affine& toWorld) {
    if (m_delegate && m_delegate->onTextFieldDraw(*this)) return;
    // The label is not a child, so colour and opacity are passed on to it at each draw.
    m_label->setColor(m_text.empty() && m_composition.empty() ? kPlaceholderColor : getColor());
    m_label->setOpacity(getOpacity());
    m_label->draw(renderer, toWorld);
}

void TextField::refreshLabel() {
    const std::string shown = m_text + m_composition;
    m_label->setText(shown.empty() ? m_placeholder : shown);
    setContentSize(m_label->getContentSize());
}

}  // namespace platform
