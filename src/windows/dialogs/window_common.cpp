/*
 * Supplies what the dialogs have in common: the modal layer, the frame, buttons, texts, and the
 * explanation box with its price line. initCommonBg stores the frame's corner in m_bgPos, and
 * fromFrame measures from there, so the frame has to be built before any content. The window
 * itself is not scaled; each widget gets ui::scale() on its own. The default buttons and the back
 * key all end in closeWindow. Parts that may be replaced are held weakly, and the methods that use
 * them check for null first.
 */
#include "windows/dialogs/window_common.h"

#include "engine/logger.h"
#include "engine/screen.h"
#include "engine/ui/semi_html_text_manager.h"
#include "engine/ui/time_display.h"
#include "flow/game.h"
#include "hud/price_info_layer.h"
#include "platform/render/shape_node.h"
#include "windows/dialogs/widget_builders.h"

using namespace platform;

namespace {

// Offsets from the frame's top edge have y pointing up, so places inside the frame are negative.
constexpr float kButtonRowY = -470;
constexpr float kOkButtonX = 245;
constexpr float kUpgradeButtonX = 283;

constexpr Vec2 kExplanationOffset{5, -346};
constexpr Vec2 kExplanationPadding{8, -14};
constexpr float kExplanationWidth = 604;
constexpr int kExplanationLineGap = 2;
constexpr int kExplanationZ = 10;
constexpr hxColorF kExplanationColor{0, 0, 0, 1};
// In the explanation box's own units, since the tag is its child and takes on its scale.
constexpr Vec2 kPricePosition{417, 104};

constexpr int kTimeTagZ = 100;

}  // namespace

hxWindowCommon::~hxWindowCommon() {
    // The window may outlive the game, hence the check. Without the removal the game would keep a
    // handler that points to a destroyed window.
    if (hxGame* game = hxGame::getInstance()) game->removeKeyboardListenerForBackButton(this);
}

bool hxWindowCommon::init() {
    // Starts fully transparent; `open` has the backdrop dimmed once initWindow has built the
    // content.
    if (!ColorLayer::init(withAlpha(kWhite, 0))) return false;
    hxGame::getInstance()->addKeyboardListenerForBackButton(this);
    return true;
}

void hxWindowCommon::endPopupScaleAction() {
    dimBackdrop(*this);
}

float hxWindowCommon::getCommonButtonY() const {
    return kButtonRowY;
}

void hxWindowCommon::closeWindow() {
    // The listener is cleared before it is called, so a second close cannot tell it again.
    if (const auto listener = std::exchange(m_closeListener, nullptr)) listener->closedWindowCommon(this);
    // This may destroy the window, so no member may be used afterwards, here or in a caller.
    removeFromParent();
}

void hxWindowCommon::menuCallback(MenuItem* sender) {
    // A menu item carries its id as its local z-order.
    const int id = sender->getLocalZOrder();
    ui::playSound(ui::kSoundDing);
    hxLogger::log(LogLevel::Debug, "hxWindowCommon::menuCallback click=%d", id);
    // Other ids only make the sound and the log entry. Closing comes last because the window may
    // be gone after it.
    if (id == kCancelButtonId || id == kOkButtonId) closeWindow();
}

// ---- Frame and buttons ----

void hxWindowCommon::initCommon() {
    // The lambda calls the virtual method, so a dialog that overrides onTouchBegan hears the
    // touches without setting up anything more.
    swallowAllTouches()->onTouchBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
}

void hxWindowCommon::initCommonBg(const std::string& spriteId, bool keepPosition) {
    m_bg = ui::addSprite(this, spriteId, {.scale = ui::scale()});
    // The bounding box includes the scale, so the sprite must be scaled before its width is used
    // to find the corner.
    const Vec2 corner = getFrameCorner(m_bg->getBoundingBox().width);
    m_bg->setPosition(corner);
    // Without keepPosition the frame still moves to its corner, but fromFrame goes on measuring
    // from the earlier origin.
    if (keepPosition) m_bgPos = corner;
}

void hxWindowCommon::initFrame() {
    initCommon();
    initCommonBg(kFrameSprite);
}

MenuCallback hxWindowCommon::orClose(MenuCallback callback) {
    if (callback) return callback;
    // Closes the window only for the OK and cancel ids, so this default suits just those two
    // buttons.
    return [this](MenuItem* sender) { menuCallback(sender); };
}

hxMenuItemSprite* hxWindowCommon::addOkButton(MenuCallback callback) {
    return ui::addButton(this, makeNormalButton(NormalButton::Ok), kOkButtonId, orClose(std::move(callback)),
                         {.at = fromFrame(kOkButtonX, getCommonButtonY()), .scale = ui::scale(), .z = kButtonMenuZ});
}

hxMenuItemSprite* hxWindowCommon::addCancelButton(MenuCallback callback) {
    return addCancelButton(fromFrame(kCloseButtonOffset.x, kCloseButtonOffset.y), std::move(callback));
}

hxMenuItemSprite* hxWindowCommon::addCancelButton(const CVector2<float>& position, MenuCallback callback) {
    return ui::addButton(this, kCloseButtonSprite, kCancelButtonId, orClose(std::move(callback)),
                         {.at = position, .scale = ui::scale(), .z = kCloseMenuZ});
}

Menu* hxWindowCommon::addUpgradeButton(int id, MenuCallback callback, bool enabled) {
    MenuItem* button = addBottomButton(NormalButton::Upgrade, id, kUpgradeButtonX, std::move(callback));
    button->setEnabled(enabled);
    // The parent is the menu that addBottomButton made for this button alone, so the caller can
    // remove or hide both through it.
    return static_cast<Menu*>(button->getParent());
}

// ---- Content ----

Label* hxWindowCommon::addText(const std::string& text, ui::TextStyle style, Vec2 at, Vec2 anchor, Node* parent,
                               int zOrder) {
    if (style.outline.width <= 0) style.outline = ui::kBlackOutline;
    // The position is always in window coordinates, so a `parent` passed in must share the
    // window's origin and scale.
    return ui::addLabel(parent ? parent : this, text, style.scaled(),
                        {.at = fromFrame(at.x, at.y), .anchor = anchor, .z = zOrder});
}

void hxWindowCommon::addDivider(float y) {
    auto* line = create<ShapeNode>();
    line->addLine(fromFrame(kMargin, y), fromFrame(kMargin + kTextWidth, y), {1, 1, 1, 1});
    addChild(line);
}

hxMenuItemSprite* hxWindowCommon::addFrameButton(Node* face, int id, Vec2 at, MenuCallback callback, Node* parent) {
    return ui::addButton(parent ? parent : this, face, id, std::move(callback),
                         {.at = fromFrame(at.x, at.y), .scale = ui::scale(), .z = kButtonMenuZ});
}

hxMenuItemSprite* hxWindowCommon::addBottomButton(NormalButton kind, int id, float x, MenuCallback callback,
                                                  Node* parent) {
    // Each button gets a menu of its own, which is what lets removeButton take the two away
    // together.
    auto* menu = create<Menu>();
    (parent ? parent : this)->addChild(menu, kButtonMenuZ);
    // The faces are normal, pressed and disabled. Each is a separate sprite because a node can
    // have only one parent.
    hxMenuItemSprite* button =
        makeMenu(menu, makeNormalButton(kind), makeNormalButton(kind), makeNormalButton(kind, true), id,
                 fromFrame(x, getCommonButtonY()), std::move(callback), true);
    button->setScale(ui::scale());
    return button;
}

hxMenuItemSprite* hxWindowCommon::addSubmenuTab(Menu* menu, const std::string& title, int id, Vec2 at,
                                                MenuCallback callback) {
    const auto makeFace = [&title](bool selected) {
        hxGxSprite* face = makeCommonSubmenu(title, selected);
        hxGame::getInstance()->addReservedRemoveSprite(face);
        return face;
    };
    // The third face is the disabled one, so a disabled tab looks like an unselected tab.
    hxMenuItemSprite* tab = makeMenu(menu, makeFace(false), makeFace(true), makeFace(false), id, fromFrame(at.x, at.y),
                                     std::move(callback), false);
    tab->setScale(ui::scale());
    return tab;
}

void hxWindowCommon::removeButton(Node* button) {
    // Removes the whole menu. A tab from addSubmenuTab must not be passed here, as the other tabs
    // in its menu would go too.
    if (button && button->getParent()) button->getParent()->removeFromParent();
}

int hxWindowCommon::logClick(const char* dialogName, const Node& button) {
    hxLogger::log(LogLevel::Debug, "%s::menuCallback click=%d", dialogName, button.getLocalZOrder());
    return button.getLocalZOrder();
}

// ---- Explanation, price and time ----

void hxWindowCommon::addExplanationWindow(const std::string& text) {
    const float scale = ui::scale();
    const Vec2 corner = fromFrame(kExplanationOffset.x, kExplanationOffset.y);
    // A price line is a child of the old box and leaves with it, so addPriceInfoLayer has to be
    // called again afterwards.
    if (m_explanationBox) m_explanationBox->removeFromParent();
    m_explanationBox = ui::addSprite(this, "ui/ui_53", {.at = corner, .scale = scale, .z = kExplanationZ});

    if (m_explanationText) {
        // The lines are the window's children, and must not wait for their manager to be destroyed.
        m_explanationText->setText({});
        m_explanationText->removeFromParent();
    }
    const int fontSize = ui::isEnglish() ? 18 : 20;
    // The line height follows the font: 18 + 2 = 20 units in English and 20 + 2 = 22 otherwise.
    const Vec2 lineArea{kExplanationWidth, static_cast<float>(fontSize + kExplanationLineGap)};
    m_explanationText = create<hxSemiHtmlTextManager>();
    // The lines are added to the unscaled window and not to the box, so their area and padding are
    // multiplied by the scale here.
    m_explanationText->initManager(this, TEXTURE_FONT_NAME(true), kExplanationColor, getTextureFontSize(fontSize),
                                   lineArea * scale, corner + kExplanationPadding * scale, false);
    setExplanationWindow(text);
}

void hxWindowCommon::setExplanationWindow(const std::string& text) {
    if (m_explanationText) m_explanationText->setText(text);
}

void hxWindowCommon::addPriceInfoLayer(Asset kind) {
    // Done before the box is checked, so an earlier price line goes even when no new one can be
    // added.
    removePriceInfoLayer();
    if (!m_explanationBox) return;
    m_priceTag = hxPriceInfoLayer::make(kind, 0);
    m_explanationBox->addChild(m_priceTag.get());
}

void hxWindowCommon::setPrice(float price) {
    if (!m_priceTag) return;
    // An exact comparison works, as -1 has an exact float value. Callers must pass kNoPrice itself
    // to hide the line.
    m_priceTag->setVisible(price != kNoPrice);
    m_priceTag->setPrice(price);
    m_priceTag->setPosition(kPricePosition);
}

void hxWindowCommon::setCashPrice(const std::string& text) {
    if (!m_priceTag) return;
    m_priceTag->setPrice(text);
    m_priceTag->setPosition(kPricePosition);
}

void hxWindowCommon::removePriceInfoLayer() {
    if (const auto tag = std::exchange(m_priceTag, nullptr)) tag->removeFromParent();
}

void hxWindowCommon::setProgressTime(const CVector2<float>& position, long long seconds) {
    // The old tag goes first, so repeated calls replace the time instead of stacking tags. Zero
    // seconds still shows a tag; only a negative time leaves none.
    if (const auto tag = std::exchange(m_timeTag, nullptr)) tag->removeFromParent();
    if (seconds < 0) return;

    m_timeTag = ui::addSprite(this, "ui/ui_417", {.at = position, .scale = ui::scale(), .z = kTimeTagZ});
    // As a child of the scaled tag, the label takes plain design units.
    ui::addLabel(m_timeTag.get(), getSmallTimeString(seconds), {.size = 16, .outline = ui::kBlackOutline},
                 {.at = {76, 4}, .anchor = kAnchorBottom});
}
