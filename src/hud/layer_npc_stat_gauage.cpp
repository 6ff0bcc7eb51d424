/*
 * Builds a stat row as a plate that carries a bar and a value label, and updates the two
 * independently. Numbers are formatted first and then pass through showNumber, which sets the text
 * and its scale together; plain strings bypass that step.
 */
#include "hud/layer_npc_stat_gauage.h"

#include <algorithm>

#include "engine/text_format.h"
#include "engine/ui/layout.h"
#include "engine/ui/number_display.h"
#include "platform/widgets/progress_timer.h"

using namespace platform;

namespace {

constexpr ui::TextStyle kValueStyle{.size = 16, .area = {256, 20}, .align = HAlign::Right, .vAlign = VAlign::Center};
// Longer numbers shrink to the plate's width.
constexpr std::size_t kCharactersThatFit = 14;
constexpr float kDigitWidth = 9;
constexpr float kValueWidth = 129;

// Separators and the decimal point count as characters. Up to 14 characters need at most 14 * 9 =
// 126 of the 129 units and keep full size; 15 need 135 and shrink to 129 / 135, about 0.96; 20
// shrink to about 0.72.
float getValueScale(const std::string& text) {
    if (text.size() <= kCharactersThatFit) return 1;
    return std::min(1.0f, kValueWidth / (kDigitWidth * static_cast<float>(text.size())));
}

}  // namespace

hxLayerNpcStatGauage* hxLayerNpcStatGauage::make(const std::string& plateId, const std::string& barId,
                                                 const std::string& thirdId, bool flag) {
    auto* gauge = create<hxLayerNpcStatGauage>();
    gauge->initLayer(plateId, barId, thirdId, flag);
    return gauge;
}

void hxLayerNpcStatGauage::initLayer(const std::string& plateId, const std::string& barId,
                                     const std::string& /*thirdId*/, bool /*flag*/) {
    setAnchorPoint(kAnchorBottomLeft);
    m_plate = ui::addSprite(this, plateId, {.anchor = kAnchorBottomLeft});
    m_bar = ui::addBar(m_plate, barId, {.at = {36, 26}, .anchor = kAnchorTopLeft, .z = 1});
    // Anchored at its right end, so a shrunken number stays flush with the plate's right side. The
    // dashes stand until a first value is set.
    m_valueLabel = ui::addLabel(m_plate, "--", kValueStyle, {.at = {169, 16}, .anchor = kAnchorRight, .z = 2});
}

void hxLayerNpcStatGauage::setValue(long long value) {
    showNumber(number_fmt(value, ','));
}

void hxLayerNpcStatGauage::setValueFloat(float value) {
    showNumber(formatText("%.2f", value));
}

void hxLayerNpcStatGauage::setValueString(const std::string& text) {
    m_valueLabel->setText(text);
}

void hxLayerNpcStatGauage::setProgress(float percent) {
    m_bar->setPercentage(percent);
}

void hxLayerNpcStatGauage::showNumber(const std::string& text) {
    m_valueLabel->setText(text);
    m_valueLabel->setScale(getValueScale(text));
}

// Enabling sets the label and the bar back to white, so any other tint they had is not restored.
void hxLayerNpcStatGauage::setGreyed(bool greyed) {
    const Color3B tint = greyed ? ui::kDisabledColor : kWhite;
    ui::setGrey(m_plate, greyed);
    m_valueLabel->setColor(tint);
    m_bar->setColor(tint);
}
