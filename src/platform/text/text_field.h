#pragma once

#include <string>
#include <string_view>

#include "platform/text/label.h"

namespace platform {

class TextField;

/// Hears what is about to happen to a text field. Answering true prevents it.
class TextFieldDelegate : public virtual Trackable {
public:
    virtual bool onTextFieldAttach(TextField&) { return false; }
    virtual bool onTextFieldDetach(TextField&) { return false; }
    virtual bool onTextFieldInsert(TextField&, std::string_view /*text*/) { return false; }
    virtual bool onTextFieldDeleteBackward(TextField&, std::string_view /*deleted*/) { return false; }
    /// Unless this is prevented, Enter makes the field give up the keyboard.
    virtual bool onTextFieldEnter(TextField&) { return false; }
    /// Comes in every frame that the field is drawn in, even when it lies off the screen.
    virtual bool onTextFieldDraw(TextField&) { return false; }
};

/// One line of text that the player types. At most one field is attached to the keyboard; the window turns text
/// entry on while there is one, and sends it what is typed.
class TextField : public Node {
public:
    /// The field that has the keyboard, or null.
    static TextField* getAttached();

    /// The placeholder shows, in grey, while the text is empty.
    bool init(std::string placeholder, const std::string& font, float fontSize);

    void setDelegate(TextFieldDelegate* delegate) { m_delegate = delegate; }

    /// Takes the keyboard, or gives it up. False when a delegate refuses.
    bool attach();
    bool detach();
    bool isAttached() const { return getAttached() == this; }

    void setText(std::string text);
    const std::string& getText() const { return m_text; }

    /// Appends UTF-8 text. A line break is the Enter key, and what follows it is dropped.
    void insertText(std::string_view text);
    /// Removes the last character.
    void deleteBackward();
    /// What the input method is still putting together; shown after the text, and no part of it.
    void setComposition(std::string composition);
    const std::string& getComposition() const { return m_composition; }

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    void refreshLabel();

    std::string m_text;
    std::string m_composition;
    std::string m_placeholder;
    Retained<Label> m_label;
    Weak<TextFieldDelegate> m_delegate;
};

}  // namespace platform
