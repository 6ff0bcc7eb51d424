#include "hud/layer_zombie_message.h"

#include "engine/color.h"
#include "engine/lib.h"
#include "engine/logger.h"
#include "engine/screen.h"
#include "engine/ui/layout.h"
#include "flow/game.h"

using namespace platform;

namespace {

constexpr Color4B kDefaultShade{0, 0, 0, 127};
// Keeps the tap that ended the previous screen from dismissing this message too.
constexpr long long kIgnoreOkMs = 333;

// Taken in double precision with the screen's scale, as the layout has always had it.
constexpr double kSpeakerScale = 0.8;
constexpr Vec2 kSpeechBoxCorner{160, 8};
constexpr ui::TextStyle kTextStyle{.size = 22, .area = {400, 142}};
constexpr Vec2 kTextInBox{42, 158};
constexpr Vec2 kOkButtonCorner{545, 84};
constexpr int kOkButtonZ = 1000;

// From the design screen, which stands centred on the window's lower edge, to window pixels.
Vec2 toWindow(Vec2 design) {
    return Vec2{(ui::windowSize().width - kDesignWidth * ui::scale()) / 2, 0} + design * ui::scale();
}

}  // namespace

hxLayerZombieMessage* hxLayerZombieMessage::make(Node* parent, int zOrder, float dim, void* userData) {
    auto* layer = create<hxLayerZombieMessage>();
    layer->m_creationTimeMs = hxLib::getTimeMilliSec();
    layer->m_userData = userData;
    layer->setOpacity(toColorByte(dim));
    layer->swallowAllTouches();
    parent->addChild(layer, zOrder);
    return layer;
}

hxLayerZombieMessage::~hxLayerZombieMessage() {
    if (hxGame* game = hxGame::getInstance()) game->removeKeyboardListenerForBackButton(this);
}

bool hxLayerZombieMessage::init() {
    if (!ColorLayer::init(kDefaultShade)) return false;
    hxGame::getInstance()->addKeyboardListenerForBackButton(this);
    return true;
}

void hxLayerZombieMessage::setMessage(const std::string& text, bool removeOnOk,
                                      hxLayerZombieMessageListener* okListener,
                                      hxLayerZombieMessageListener* tutorialListener) {
    m_removeOnOk = removeOnOk;
    m_okListener = okListener;
    m_tutorialListener = tutorialListener;

    const float s = ui::scale();
    ui::addSprite(this, "ex_character",
                  {.at = toWindow({}), .anchor = kAnchorBottomLeft, .scale = static_cast<float>(kSpeakerScale * s)});
    Node* box =
        ui::addSprite(this, "ui/ui_394", {.at = toWindow(kSpeechBoxCorner), .anchor = kAnchorBottomLeft, .scale = s});
    ui::addLabel(box, text, kTextStyle, {.at = kTextInBox});
    ui::addButton(this, "ui/ui_395", kOkButtonId, [this](MenuItem* sender) { menuCallback(sender); },
                  {.at = toWindow(kOkButtonCorner), .scale = s, .z = kOkButtonZ});
}

void hxLayerZombieMessage::menuCallback(MenuItem* sender) {
    hxLogger::log(LogLevel::Debug, "hxLayerZombieMessage::menuCallback click=%d", sender->getLocalZOrder());
    if (sender->getLocalZOrder() == kOkButtonId) clickOkButton();
}

void hxLayerZombieMessage::onKeyReleased(Key key) {
    if (isBackButton(key)) hxGame::getInstance()->clickBackButton(this);
}

void hxLayerZombieMessage::clickOkButton() {
    // A device clock that was set back must not lock the player behind the message.
    const long long ageMs = hxLib::getTimeMilliSec() - m_creationTimeMs;
    if (ageMs >= 0 && ageMs < kIgnoreOkMs) return;

    const Retained<hxLayerZombieMessage> self = this;  // A listener may remove the layer, or its parent.
    ui::playSound(ui::kSoundDing);
    if (m_okListener) m_okListener->clickZombieMessageOkButton(m_userData);
    if (m_tutorialListener) m_tutorialListener->endTalkForTutorial();
    if (m_removeOnOk) removeFromParent();
}
