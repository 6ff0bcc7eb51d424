// The base of every dialog: a layer over the whole window that dims and blocks what lies behind, takes the back key,
// and offers the common frame and buttons. A dialog's `make` calls `open`, and its `initWindow` builds the content.
#pragma once

#include <string>
#include <utility>

#include "engine/ui/layout.h"
#include "flow/backbutton_action.h"
#include "hud/modal_frame.h"
#include "hud/z_order.h"
#include "platform/render/color_layer.h"
#include "progress/asset.h"

class hxPriceInfoLayer;
class hxSemiHtmlTextManager;
class hxWindowCommon;
enum class NormalButton;

class hxWindowCommonListener : public virtual platform::Trackable {
public:
    /// Called once, while the window is still in its parent.
    virtual void closedWindowCommon(hxWindowCommon* window) = 0;
};

class hxWindowCommon : public platform::ColorLayer, public hxBackbuttonAction {
public:
    static constexpr int kCancelButtonId = 10000;
    static constexpr int kOkButtonId = 10001;
    static constexpr float kNoPrice = -1;
    /// Texts lie above the frame; some dialogs raise a few of them further, or sink them to the frame's level.
    static constexpr int kTextZ = 1;
    static constexpr int kRaisedTextZ = 2;

    /// Creates the dialog, hands `args` to its `initWindow` and adds it to the parent.
    template <class Dialog, class... Args>
    static Dialog* open(Node* parent, int zOrder, Args&&... args) {
        auto* dialog = parent ? platform::create<Dialog>() : nullptr;
        if (!dialog) return nullptr;
        dialog->initWindow(std::forward<Args>(args)...);
        dialog->endPopupScaleAction();
        parent->addChild(dialog, zOrder);
        return dialog;
    }

    ~hxWindowCommon() override;
    /// Joins the back-key handlers. A tab's content, whose host takes the key, declares an `init` of its own.
    bool init();

    virtual void endPopupScaleAction();
    /// The offset of the bottom row of buttons from the frame's top edge, in design units.
    virtual float getCommonButtonY() const;
    /// Leaves the parent, which usually destroys the window before the call returns.
    virtual void closeWindow();
    void clickBackbutton() override { closeWindow(); }
    int getBackButtonPriority() override { return getLocalZOrder(); }
    /// Hears the touches that no control took; answering true keeps them from what lies behind.
    virtual bool onTouchBegan(const platform::Touch& /*touch*/) { return true; }
    void menuCallback(platform::MenuItem* sender);
    void setWindowCommonListener(hxWindowCommonListener* listener) { m_closeListener = listener; }

    // Building.

    /// Makes the window modal.
    virtual void initCommon();
    virtual void initCommonBg(const std::string& spriteId) { initCommonBg(spriteId, true); }
    virtual void initCommonBg(const std::string& spriteId, bool keepPosition);
    /// How most dialogs begin: modal, with the standard frame.
    void initFrame();

    /// The frame's top-left corner in the window, and the point that lies (x, y) design units from it, y upward.
    CVector2<float> getCommonBgPos() const { return m_bgPos; }
    CVector2<float> fromFrame(float x, float y) const { return m_bgPos + platform::Vec2{x, y} * ui::scale(); }

    /// Without a callback these close the window.
    hxMenuItemSprite* addOkButton(MenuCallback callback = {});
    hxMenuItemSprite* addCancelButton(MenuCallback callback = {});
    hxMenuItemSprite* addCancelButton(const CVector2<float>& position, MenuCallback callback = {});
    platform::Menu* addUpgradeButton(int id, MenuCallback callback, bool enabled = true);

    /// A box of rich text across the bottom of the frame, in place of any earlier one.
    void addExplanationWindow(const std::string& text);
    void setExplanationWindow(const std::string& text);

    /// The price line lies in the explanation box, and needs one.
    void addPriceInfoLayer(Asset kind);
    void setPrice(float price);
    void setCashPrice(const std::string& text);
    void removePriceInfoLayer();

    /// Shows a tag with the time that remains, or none for a negative time.
    void setProgressTime(const CVector2<float>& position, long long seconds);

protected:
    /// From the frame's edges to its text, and what that leaves.
    static constexpr float kMargin = 33;
    static constexpr float kTextWidth = 564;
    static constexpr float kCentreX = kMargin + kTextWidth / 2;

    static constexpr platform::Color3B kYellow{255, 255, 0};
    static constexpr platform::Color3B kOrange{255, 159, 63};
    static constexpr platform::Color3B kRed{255, 0, 0};
    static constexpr platform::Color3B kPaper{238, 232, 225};

    // Content, with places and sizes in design units from the frame's top-left corner.

    /// Outlined in black unless the style has an outline of its own.
    platform::Label* addText(const std::string& text, ui::TextStyle style, platform::Vec2 at,
                             platform::Vec2 anchor = platform::kAnchorTopLeft, Node* parent = nullptr,
                             int zOrder = kTextZ);
    void addDivider(float y);
    hxMenuItemSprite* addFrameButton(Node* face, int id, platform::Vec2 at, MenuCallback callback,
                                     Node* parent = nullptr);
    /// In the bottom row; it has a grey face for when it is disabled.
    hxMenuItemSprite* addBottomButton(NormalButton kind, int id, float x, MenuCallback callback,
                                      Node* parent = nullptr);
    /// A tab that is lit while it is selected.
    hxMenuItemSprite* addSubmenuTab(platform::Menu* menu, const std::string& title, int id, platform::Vec2 at,
                                    MenuCallback callback);
    /// Removes a button that was added with a menu of its own, and that menu. Null is passed over.
    static void removeButton(Node* button);

    /// Answers the button's id.
    static int logClick(const char* dialogName, const Node& button);
    /// A callback that logs the id of the pressed button under the dialog's name, and hands it to the method.
    template <class Dialog>
    MenuCallback onClick(const char* name, void (Dialog::*handler)(int id)) {
        return [this, name, handler](platform::MenuItem* sender) {
            (static_cast<Dialog*>(this)->*handler)(logClick(name, *sender));
        };
    }

    CVector2<float> m_bgPos;
    platform::Weak<hxGxSprite> m_bg;
    platform::Weak<hxGxSprite> m_explanationBox;

private:
    MenuCallback orClose(MenuCallback callback);

    platform::Weak<hxPriceInfoLayer> m_priceTag;
    platform::Weak<hxSemiHtmlTextManager> m_explanationText;
    platform::Weak<hxWindowCommonListener> m_closeListener;
    platform::Weak<hxGxSprite> m_timeTag;
};
