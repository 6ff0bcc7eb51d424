/*
 * Plays the result of a grade-up in three phases on the frame clock. initShow stores the outcome
 * and starts the updates; update blackens the screen over one second, then revealResult closes the
 * dialog and puts up the picture, and half a second later showText adds the message. The phase
 * decides both what update does next and whether a tap may close the layer.
 */
#include "hud/layer_grade_up_effect.h"

#include <algorithm>

#include "data/string_manager.h"
#include "engine/renderer.h"
#include "engine/ui/layout.h"
#include "hud/game_ui_bottom.h"
#include "hud/reward_glow.h"
#include "platform/actions/actions.h"
#include "platform/render/renderer.h"
#include "progress/save.h"
#include "windows/dialogs/game/window_zombie_gradeup.h"

using namespace platform;

namespace {

constexpr int kPictureZ = 10;
constexpr int kTextZ = 11;
constexpr int kPortraitZ = 1;

constexpr float kDarkenSeconds = 1;
constexpr float kTextDelaySeconds = 0.5f;
constexpr float kFailureGrowSeconds = 0.8f;
constexpr float kFailureEaseRate = 2.5f;

constexpr ui::TextStyle kTextStyle{
    .size = 28, .align = HAlign::Center, .vAlign = VAlign::Center, .outline = ui::kBlackOutline};
constexpr Color3B kSuccessColor{255, 255, 0};
constexpr Vec2 kTextFromCentre{0, -220};

}  // namespace

void hxLayerGradeUpEffect::initShow(hxWindowZombieGradeup* window, int zombieIndex, int grade, bool success) {
    m_window = window;
    m_zombieIndex = zombieIndex;
    m_grade = grade;
    m_success = success;
    // Taps in the two earlier phases are swallowed but ignored, so the layer can't go before the
    // dialog is closed and the page refreshed.
    swallowAllTouches()->onTouchEnded = [this](const Touch&) {
        if (m_phase == Phase::Text) removeFromParent();
    };
    scheduleUpdate();
}

void hxLayerGradeUpEffect::update(float dt) {
    m_phaseSeconds += dt;
    if (m_phase == Phase::Darkening) {
        // Rises linearly, so 0.25 seconds give an alpha of 0.25. A long frame is clamped to 1, and
        // the value stays there because the later phases don't write it.
        m_overlayAlpha = std::min(m_phaseSeconds / kDarkenSeconds, 1.0f);
        if (m_phaseSeconds >= kDarkenSeconds) revealResult();
    } else if (m_phase == Phase::Picture && m_phaseSeconds >= kTextDelaySeconds) {
        showText();
    }
}

void hxLayerGradeUpEffect::revealResult() {
    // Runs once the overlay is fully black, so the dialog's closing and the page's refresh are
    // hidden.
    if (m_window) m_window->closeWindow();
    refreshZombiePage();

    // The clock restarts here, so the text's delay counts from the picture and not from the start
    // of the darkening.
    m_phase = Phase::Picture;
    m_phaseSeconds = 0;
    if (m_success) {
        showSuccess();
    } else {
        showFailure();
    }
}

void hxLayerGradeUpEffect::showSuccess() {
    Node* glow = addRewardGlow(*this, ui::windowSize().centre(), kPictureZ);
    const hxZombieUpgradeData& zombie = playerRecord().zombieUpgradeData[m_zombieIndex];
    // Without an icon the glow stands alone. The portrait is the glow's child, so its z order
    // counts only within the glow.
    if (hxGxSprite* portrait = zombie.getIcon(m_zombieIndex, m_grade, true)) {
        ui::place(glow, portrait, {.anchor = kAnchorCentre, .z = kPortraitZ});
    }
    ui::playSound(ui::kSoundItem);
}

void hxLayerGradeUpEffect::showFailure() {
    // Starts at scale zero, thus invisible; the action below grows it to the window's scale,
    // slowly at first.
    Node* mark = ui::addSprite(
        this, "ui/ui_242", {.at = ui::windowSize().centre(), .anchor = kAnchorCentre, .scale = 0.0f, .z = kPictureZ});
    mark->runAction(
        act::easeIn(act::scaleTo(getUnhurriedDuration(kFailureGrowSeconds), ui::scale()), kFailureEaseRate));
    ui::playSound(ui::kSoundRefused);
}

void hxLayerGradeUpEffect::showText() {
    m_phase = Phase::Text;
    ui::TextStyle style = kTextStyle.scaled();
    if (m_success) style.color = kSuccessColor;
    ui::addLabel(
        this, getText(m_success ? "msg_000065" : "msg_000066"), style,
        {.at = ui::windowSize().centre() + kTextFromCentre * ui::scale(), .anchor = kAnchorCentre, .z = kTextZ});
}

void hxLayerGradeUpEffect::draw(Renderer& renderer, const Affine& toWorld) {
    renderer.runCommand(toWorld, [this] { onDraw(); });
}

void hxLayerGradeUpEffect::onDraw() const {
    const Size window = ui::windowSize();
    hxRenderer::getInstance()->fillRect({0, 0, window.width, window.height}, {0, 0, 0, m_overlayAlpha});
}
