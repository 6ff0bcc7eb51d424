/*
 * Shows the number killed against the number required, as text and as a bar, with the player's
 * conquest count on a badge. setValue only sets a target after its first call; update then brings
 * the shown number toward it and redraws. initLayer has to come first, since it makes the label
 * and the bar that the other methods write to. A tap on the plate opens a popup with an
 * explanation.
 */
#include "hud/displays/layer_earth_population.h"

#include <algorithm>

#include "data/string_manager.h"
#include "engine/string_helper.h"
#include "engine/ui/layout.h"
#include "engine/ui/number_display.h"
#include "hud/game_ui_top.h"
#include "hud/popup_window_manager.h"
#include "platform/widgets/progress_timer.h"
#include "progress/save.h"

using namespace platform;

namespace {

constexpr ui::Placement kBarPlacement{.at = {78, 54}, .anchor = kAnchorTopLeft, .z = 1};
constexpr ui::Placement kTextPlacement{.at = {86, 50}, .z = 2};
constexpr ui::Placement kBadgePlacement{.at = {33, 33}, .anchor = kAnchorCentre};
constexpr Size kTextArea{376, 36};
constexpr Vec2 kTextShadowOffset{2, -2};
constexpr Size kBadgeArea{72, 66};

constexpr hxColorF kExplanationColor{1, 1, 1, 1};
constexpr Vec2 kExplanationOffset{0, 41};
constexpr int kExplanationSize = 24;
constexpr int kEnglishExplanationSize = 22;

// Shrinks the text as the total grows, because at the end both halves have its full length. Up to
// 10 digits get size 24, 11 digits 23, 12 digits 21, and longer ones 18.
int getTextSize(long long required) {
    if (required > 999'999'999'999) return 18;
    if (required > 99'999'999'999) return 21;
    if (required > 9'999'999'999) return 23;
    return 24;
}

int getBadgeTextSize(const std::string& count) {
    // Up to three digits keep size 24, as 33 - 3 * 3 = 24; four digits get 21 and five get 18.
    return std::min(24, 33 - 3 * static_cast<int>(count.size()));
}

void explainGauge() {
    ui::playSound(ui::kSoundDing);
    hxPopupWindowManager::getInstance()->addPopupWindow(
        g_gameUiTop ? g_gameUiTop->getParent() : nullptr, getText("msg_000070"), kExplanationColor, PopupButton::Ok,
        PopupButton::None, ui::isEnglish() ? kEnglishExplanationSize : kExplanationSize, HAlign::Center, VAlign::Top,
        kExplanationOffset, /*listener=*/nullptr, /*userData=*/nullptr, kAboveDialogZ, /*ttf=*/true,
        /*semiHtml=*/false);
}

}  // namespace

void hxLayerEarthPopulation::initLayer(const std::string& background, const std::string& bar,
                                       const long long& required) {
    setAnchorPoint(kAnchorBottomLeft);
    // Accepts every touch and leaves the test to its end, so what counts is where the finger
    // lifts.
    addListener({.onTouchBegan = [](const Touch&) { return true; },
                 .onTouchEnded = [this](const Touch& touch) { onTouchEnded(touch); }});
    // Needed before update(0) below, which limits the shown number to it.
    m_required = required;

    m_background = ui::addSprite(this, background, {.anchor = kAnchorBottomLeft});
    m_bar = ui::addBar(m_background, bar, kBarPlacement);
    m_text = ui::addLabel(
        m_background, "0/0",
        {.size = getTextSize(required), .area = kTextArea, .align = HAlign::Right, .vAlign = VAlign::Center},
        kTextPlacement);
    m_text->setShadow(withAlpha(kBlack), kTextShadowOffset);

    update(0);
    scheduleUpdate();
}

void hxLayerEarthPopulation::setValue(const long long& killed) {
    m_target = killed;
    // Only the first value passes this line. After a first 500, a later 800 changes just the
    // target, and the text sets out from 500.
    if (m_shown != kUnset) return;
    m_shown = killed;
    showPopulation();
}

void hxLayerEarthPopulation::update(float dt) {
    updateResetCount();
    if (isUpdateShowNumber(dt)) updateShowNumber(m_shown, m_target);
    showPopulation();
}

void hxLayerEarthPopulation::showPopulation() {
    // The target itself is not limited, so this is applied before each drawing: 1,200 killed of
    // 1,000 shows as 1,000/1,000 and a full bar.
    m_shown = std::min(m_shown, m_required);
    m_text->setText(number_fmt(m_shown, ',') + "/" + number_fmt(m_required, ','));
    // Worked out in double, so that the factor of 100 cannot overflow a huge count and fractions
    // of a percent survive. A total of 0 gives an empty bar instead of a division by zero.
    const double percent = m_required > 0 ? static_cast<double>(m_shown) * 100 / static_cast<double>(m_required) : 0;
    m_bar->setPercentage(static_cast<float>(percent));
}

void hxLayerEarthPopulation::updateResetCount() {
    const int count = playerRecord().conquerCount;
    // The shown count starts at -1, so the first update builds a badge even for a count of 0.
    if (count == m_shownCount) return;
    m_shownCount = count;

    // A new label rather than a new text, because the font size depends on the digits: going from
    // 999 to 1000 takes it from 24 to 21.
    if (m_countBadge) m_countBadge->removeFromParent();
    const std::string text = hxStringHelper::toString(count);
    m_countBadge = ui::addLabel(m_background, text,
                                {.size = getBadgeTextSize(text),
                                 .area = kBadgeArea,
                                 .align = HAlign::Center,
                                 .vAlign = VAlign::Center,
                                 .outline = ui::kThickGreyOutline},
                                kBadgePlacement);
}

void hxLayerEarthPopulation::onTouchEnded(const Touch& touch) const {
    // The area is the plate at the screen's scale, however much smaller the layer is drawn.
    const Size size = kPlateSize * ui::scale();
    // The layer is anchored at its bottom left, so its position is the corner of the area. At a ui
    // scale of 2 the area is 942 by 134.
    if (Rect{getPositionX(), getPositionY(), size.width, size.height}.contains(touch.location)) explainGauge();
}
