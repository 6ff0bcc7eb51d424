/*
 * Offers to raise one zombie kind by a grade, showing the price and the chance of success, and
 * makes the attempt on a tap. addOffer works out the price into m_cost, which isPossible and
 * doGradeUp then use, so it has to run before them. The price is paid whether or not the attempt
 * succeeds.
 */
#include "windows/dialogs/game/window_zombie_gradeup.h"

#include "battle/unit/default_object.h"
#include "data/string_manager.h"
#include "engine/lib.h"
#include "engine/text_format.h"
#include "hud/layer_grade_up_effect.h"
#include "hud/z_order.h"
#include "progress/save.h"
#include "windows/dialogs/game/window_zombie_info.h"
#include "windows/dialogs/widget_builders.h"

using namespace platform;

namespace {

constexpr float kIconRowY = -140;
constexpr float kArrowScale = 0.4f;

// The cast drops any fraction, so 33.7 becomes 33. The text and the draw both use this value, so
// the player sees the chance that is really applied.
int getSuccessPercent(int targetGrade) {
    return static_cast<int>(hxZombieUpgradeData::getGradeUpSuccessProbability(targetGrade));
}

}  // namespace

void hxWindowZombieGradeup::initWindow(int kind, hxWindowZombieInfo* zombieInfo) {
    m_kind = kind;
    m_zombieInfo = zombieInfo;
    initFrame();
    initGradeUpWindow();
    addOkButton();
    addCancelButton();
}

hxZombieUpgradeData& hxWindowZombieGradeup::record() const {
    return playerRecord().zombieUpgradeData[m_kind];
}

bool hxWindowZombieGradeup::isPossible() const {
    // The grade is tested first, so at the top grade, where addOffer has not set m_cost, the price
    // is not looked at.
    return record().isCanGradeUp() && hxSave::getInstance()->isCanUseAsset(m_cost);
}

void hxWindowZombieGradeup::initGradeUpWindow() {
    if (record().isCanGradeUp()) {
        // If an icon is missing the dialog is left without its grade-up button.
        if (!addOffer()) return;
    } else {
        if (!addIcon(record().getGrade(), {kCentreX, -150})) return;
        addLine(getText("msg_000064"), -305, 30, kYellow);
    }
    addFrameButton(makeUiButton(UiButton::GradeUp, !isPossible()), kGradeUpButtonId, {199, -385},
                   onClick("hxWindowZombieGradeup", &hxWindowZombieGradeup::menuCallback));
}

bool hxWindowZombieGradeup::addOffer() {
    const int target = record().getGrade() + 1;
    if (!addIcon(record().getGrade(), {165, kIconRowY})) return false;
    ui::addSprite(this, "ui/ui_76",
                  {.at = fromFrame(kCentreX, kIconRowY), .anchor = kAnchorCentre, .scale = kArrowScale * ui::scale()});
    if (!addIcon(target, {465, kIconRowY})) return false;

    // Must come before the next line of text, whose colour depends on isPossible and so on this
    // price.
    m_cost = hxZombieUpgradeData::getRequireGradeUpResource(target);
    const auto owned = static_cast<int>(hxSave::getInstance()->getAsset(Asset::ConquestPoint));
    addLine(formatText(getText("msg_000060"), owned), -260, 24, isPossible() ? kOrange : kRed);
    addLine(formatText(getText("msg_000061"), static_cast<int>(m_cost.getValue(Asset::ConquestPoint))), -295, 24,
            kWhite);
    addLine(formatText(getText("msg_000062"), getSuccessPercent(target)), -330, 24, kWhite);
    addLine(getText("msg_000063"), -365, 18, kYellow);
    return true;
}

bool hxWindowZombieGradeup::addIcon(int grade, Vec2 centre) {
    hxGxSprite* icon = record().getIcon(m_kind, grade, true);
    if (icon)
        ui::place(this, icon, {.at = fromFrame(centre.x, centre.y), .anchor = kAnchorCentre, .scale = ui::scale()});
    return icon != nullptr;
}

void hxWindowZombieGradeup::addLine(const std::string& text, float y, int size, Color3B color) {
    addText(text, {.size = size, .color = color, .align = HAlign::Center, .vAlign = VAlign::Center}, {kCentreX, y},
            kAnchorCentre);
}

void hxWindowZombieGradeup::doGradeUp() {
    // Tested again on each tap, since the button's look was settled when the dialog opened.
    if (!isPossible()) return ui::playSound(ui::kSoundRefused);

    // Fixed before the grade changes: going from 2 to 3, a later reading would give 4, and the
    // effect below would get the wrong grade.
    const int target = record().getGrade() + 1;
    const bool success = hxLib::isMatchProbability(getSuccessPercent(target));
    if (success) {
        record().setGrade(target);
        hxDefaultObject::sendExistZombieToUpgradedMessage(m_kind);
    }
    hxSave::getInstance()->useAsset(m_cost);
    // Saved at once, so the payment and the outcome are stored together.
    hxSave::getInstance()->saveGame();
    if (m_zombieInfo) m_zombieInfo->updateZombieInfo();

    auto* effect = create<hxLayerGradeUpEffect>();
    effect->initShow(this, m_kind, target, success);
    // Added to the parent and not to this dialog, so it does not go away when the dialog closes.
    getParent()->addChild(effect, kOverlayZ);
}
