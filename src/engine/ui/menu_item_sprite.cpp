/*
 * Menu calls to selected() and unselected() set the click state and, unless switched off, the
 * pressed look. While update() is scheduled, which setAutoClick() does, it turns a held press into
 * repeated doClick() calls, using the timer that setClickState() zeroes. The look starts from the
 * rest position and scale that init() recorded, so a release restores both exactly.
 */
#include "engine/ui/menu_item_sprite.h"

#include "engine/logger.h"
#include "platform/actions/actions.h"

using namespace platform;

namespace {

constexpr float kClickLookSeconds = 0.05f;

}  // namespace

hxMenuItemSprite* hxMenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Callback callback) {
    return platform::create<hxMenuItemSprite>(normal, selected, disabled, std::move(callback));
}

bool hxMenuItemSprite::init(Node* normal, Node* selected, Node* disabled, Callback callback) {
    if (!MenuItem::init(normal, selected, disabled, std::move(callback))) return false;

    if (normal) {
        // One pair of rest values serves whichever image getPressedImage() picks, so a separate
        // selected image has to rest where the normal one does.
        m_restScale = normal->getScale();
        m_restPosition = normal->getPosition();
    }
    return true;
}

void hxMenuItemSprite::selected() {
    setClickState(ClickState::Held);
    MenuItem::selected();
    if (m_useSelectedAnimation) selectAnimation();
}

void hxMenuItemSprite::unselected() {
    setClickState(ClickState::Idle);
    MenuItem::unselected();
    if (m_useSelectedAnimation) unselectAnimation();
}

void hxMenuItemSprite::doClick() {
    hxLogger::log(LogLevel::Debug, "hxMenuItemSprite::doClick()");
    const Retained<hxMenuItemSprite> self = this;  // The callback may close the button's window.
    activate();
    selectAnimation();
    // The look ends after the delay even if the finger is still down, so each automatic repeat
    // shows as a short pulse.
    runAction(act::sequence({act::delay(kClickLookSeconds), act::call([this] { unselectAnimation(); })}));
}

void hxMenuItemSprite::selectAnimation() {
    Node* image = getPressedImage();
    if (!image) return;

    // The image is anchored at its lower-left corner, so it moves in by half of what it loses.
    const float loss = 1.0f - m_selectedScale;
    // With a scale of 0.85 the loss is 0.15, so an image 100 wide at rest moves right by 7.5. The
    // box is read before setScale() below shrinks it.
    image->setPosition(m_restPosition + image->getBoundingBox().size().centre() * loss);
    image->setScale(m_selectedScale * m_restScale);
}

void hxMenuItemSprite::unselectAnimation() {
    Node* image = getPressedImage();
    if (!image) return;

    image->setPosition(m_restPosition);
    image->setScale(m_restScale);
}

Node* hxMenuItemSprite::getPressedImage() const {
    return getSelectedImage() ? getSelectedImage() : getNormalImage();
}

void hxMenuItemSprite::setAutoClick(float firstDelay, float interval) {
    hxLogger::log(LogLevel::Debug, "hxMenuItemSprite::setAutoClick %f, %f", firstDelay, interval);
    // A finger that is already down drops to Idle, so it has to press again before the new timing
    // applies.
    setClickState(ClickState::Idle);
    if (firstDelay < 0.0f) {
        unscheduleUpdate();
        return;
    }
    m_autoClickFirstDelay = firstDelay;
    m_autoClickInterval = interval;
    scheduleUpdate();
}

void hxMenuItemSprite::cancelAutoClick() {
    hxLogger::log(LogLevel::Debug, "hxMenuItemSprite::cancelAutoClick");
    setClickState(ClickState::Idle);
    unscheduleUpdate();
}

void hxMenuItemSprite::setClickState(ClickState state) {
    m_clickState = state;
    m_autoClickTimer = 0.0f;
}

void hxMenuItemSprite::update(float dt) {
    m_autoClickTimer += dt;
    if (m_clickState == ClickState::Held && m_autoClickTimer >= m_autoClickFirstDelay) {
        // The state moves on before the click, because the callback may cancel the repeat, and a
        // later change here would undo that.
        setClickState(ClickState::Repeating);
        doClick();
    } else if (m_clickState == ClickState::Repeating && m_autoClickTimer >= m_autoClickInterval) {
        // The remainder is kept so that the rhythm does not drift: at an interval of 0.1, a timer
        // of 0.13 leaves 0.03.
        m_autoClickTimer -= m_autoClickInterval;
        doClick();
    }
}
