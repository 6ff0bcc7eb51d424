/*
 * Builds the window of one popup and turns its buttons into an answer for the listener. make has
 * create fill the window, adds it to the parent and then dims what lies behind. A press runs
 * through menuCallback to answer, which calls the listener, removes the window and tells the
 * manager to bring up the next popup; the back key does the same without the listener. The
 * button's z order doubles as its id, so changing one changes the other.
 */
#include "hud/popup_window.h"

#include "engine/logger.h"
#include "engine/ui/layout.h"
#include "flow/game.h"
#include "hud/modal_frame.h"
#include "windows/dialogs/widget_builders.h"

using namespace platform;

namespace {

constexpr float kContentTopMargin = 20;
constexpr float kButtonsBelowFrame = 120;
constexpr float kButtonSpacing = 150;

NormalButton captionOf(PopupButton kind) {
    switch (kind) {
        case PopupButton::Cancel: return NormalButton::Cancel;
        case PopupButton::Yes: return NormalButton::Yes;
        case PopupButton::No: return NormalButton::No;
        default: return NormalButton::Ok;
    }
}

}  // namespace

hxPopupWindow* hxPopupWindow::make(int id, Node* parent, Node* content, PopupButton first, PopupButton second,
                                   const CVector2<float>& offset, hxPopupWindowListener* listener, int zOrder,
                                   void* userData) {
    // There is nothing to frame without a content.
    if (!parent || !content) return nullptr;
    auto* window = platform::create<hxPopupWindow>();
    if (!window) return nullptr;
    window->create(id, content, first, second, offset, listener, userData);
    parent->addChild(window, zOrder);
    window->endPopupScaleAction();
    return window;
}

hxPopupWindow* hxPopupWindow::make(int id, Node* parent, Node* content, PopupButton first, PopupButton second,
                                   const CVector2<float>& offset, hxPopupWindowListener* listener, void* userData) {
    return make(id, parent, content, first, second, offset, listener, kDialogZ, userData);
}

hxPopupWindow::~hxPopupWindow() {
    // This undoes the registration made in create. It also runs for a window that dies with its
    // parent, where neither answer nor clickBackbutton had a chance to tell the manager.
    if (hxGame* game = hxGame::getInstance()) game->removeKeyboardListenerForBackButton(this);
    if (auto* manager = hxPopupWindowManager::getInstance()) manager->forgetDestroyedWindow();
}

void hxPopupWindow::create(int id, Node* content, PopupButton first, PopupButton second, const CVector2<float>& offset,
                           hxPopupWindowListener* listener, void* userData) {
    hxGame::getInstance()->addKeyboardListenerForBackButton(this);
    swallowAllTouches();

    const float scale = ui::scale();
    Node* frame = ui::makeSprite(kFrameSprite);
    const Size size = frame->getContentSize();
    const float halfHeight = size.height * scale / 2;
    // The frame hangs from its top edge, half its scaled height above the middle, which centres
    // it: a scaled height of 400 puts the top 200 above the centre.
    ui::place(this, frame,
              {.at = ui::windowSize().centre() + Vec2{0, halfHeight}, .anchor = kAnchorTop, .scale = scale});
    // The content is a child of the frame, so its position is in the frame's unscaled units, with
    // y pointing up. In a frame 500 high an offset of 38 downward gives 500 - 20 - 38 = 442.
    ui::place(frame, content, {.at = {size.width / 2 + offset.x, size.height - kContentTopMargin - offset.y}});

    ui::addButton(
        this, kCloseButtonSprite, kCloseButtonId, [this](MenuItem* sender) { menuCallback(sender); },
        {.at = getFrameCorner(size.width * scale) + kCloseButtonOffset * scale, .scale = scale, .z = kCloseMenuZ});

    m_data = {.id = id, .userData = userData, .listener = listener};
    makeButtons(m_data, -halfHeight - kButtonsBelowFrame * scale, first, second);
}

void hxPopupWindow::makeButton(hxPopupData& data, PopupButton kind, int slot) {
    // An absent button leaves its slot null and is not counted, and makeButtons relies on both. It
    // also keeps None from reaching captionOf, which would caption it Ok.
    if (kind <= PopupButton::None) return;
    ++data.buttonCount;
    data.buttons[slot] = makeNormalButton(captionOf(kind));
    data.buttons[slot]->setAnchorPoint(kAnchorCentre);
}

void hxPopupWindow::makeButtons(hxPopupData& data, float y, PopupButton first, PopupButton second) {
    makeButton(data, first, hxPopupWindowListener::kFirstButton);
    makeButton(data, second, hxPopupWindowListener::kSecondButton);

    auto* menu = platform::create<Menu>();
    const float spacing = kButtonSpacing * ui::scale();
    // The row is centred on x = 0. At scale 1 two buttons stand at -75 and 75, and a single one at
    // 0.
    float x = -spacing * static_cast<float>(data.buttonCount - 1) / 2;
    for (int slot = 0; slot < std::ssize(data.buttons); ++slot) {
        Node* image = data.buttons[slot];
        // An empty slot takes up no room, so a lone second button is still centred and still
        // answers with 1.
        if (!image) continue;
        auto* button =
            hxMenuItemSprite::create(image, image, image, [this](MenuItem* sender) { menuCallback(sender); });
        // The slot goes in as z order because menuCallback reads the answer's id from there.
        ui::place(menu, button, {.at = {x, y}, .anchor = kAnchorCentre, .scale = ui::scale(), .z = slot});
        x += spacing;
    }
    addChild(menu, kButtonMenuZ);
}

void hxPopupWindow::endPopupScaleAction() {
    dimBackdrop(*this);
}

void hxPopupWindow::menuCallback(MenuItem* sender) {
    answer(sender->getLocalZOrder());
}

void hxPopupWindow::answer(int clicked) {
    // The listener may close the dialog that carries this window.
    const Retained<hxPopupWindow> self = this;
    ui::playSound(ui::kSoundDing);
    hxLogger::log(LogLevel::Debug, "hxPopupWindow::menuCallback click=%d", clicked);

    // The listener is held weakly and may have died since the question was asked; the window then
    // just closes.
    if (clicked != kCloseButtonId && m_data.listener) {
        // The manager still counts this window as shown during the call, so a popup requested by
        // the listener joins the queue and waits for closePopup below.
        m_data.listener->clickPopupWindow(m_data.id, clicked, m_data.userData);
    }
    removeFromParent();
    hxPopupWindowManager::getInstance()->closePopup();
}

void hxPopupWindow::clickBackbutton() {
    // A window that was closed in the frame that made it is still a handler until that frame ends.
    if (!getParent()) return;
    // The manager must forget the window before it is removed. If removal came first and destroyed
    // it, the destructor would already show the next popup, and closePopup would then forget that
    // one and put another over it.
    hxPopupWindowManager::getInstance()->closePopup();
    removeFromParent();
}
