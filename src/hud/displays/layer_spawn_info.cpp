/*
 * Prints the zombies' population beside its cap, using two labels in different fonts on one spot,
 * of which one is visible at a time. init builds the plate and schedules update, which reads the
 * population and the cap afresh each frame, so a change in either appears without any
 * notification.
 */
#include "hud/displays/layer_spawn_info.h"

#include "battle/objects/app_object_manager.h"
#include "battle/stage/stage_progress.h"
#include "engine/string_helper.h"
#include "engine/ui/layout.h"
#include "flow/game.h"
#include "platform/text/atlas_label.h"
#include "progress/save.h"

using namespace platform;

namespace {

constexpr ui::DigitFont kCapFont{"ui/ui_273.png", 18, 20, '0'};
constexpr ui::DigitFont kPopulationFont{"ui/ui_272.png", 18, 20, '0'};
constexpr ui::DigitFont kFullFont{"ui/ui_275.png", 18, 20, '0'};
constexpr ui::Placement kCapPlacement{.at = {154, 19}, .anchor = kAnchorRight};
constexpr ui::Placement kPopulationPlacement{.at = {86, 19}, .anchor = kAnchorRight};

long long getPopulationCap() {
    return hxSave::getInstance()->getMainUpgradeValue(MainUpgrade::PopulationCap, /*forStage=*/true);
}

}  // namespace

bool hxLayerSpawnInfo::init() {
    initLayer();
    return true;
}

void hxLayerSpawnInfo::initLayer() {
    setAnchorPoint(kAnchorBottomLeft);
    Node* plate = ui::addSprite(this, "ui/ui_332", {.anchor = kAnchorBottomLeft});
    m_capLabel = ui::addDigits(plate, hxStringHelper::toString(getPopulationCap()), kCapFont, kCapPlacement);
    m_populationLabel = ui::addDigits(plate, "0", kPopulationFont, kPopulationPlacement);
    m_fullLabel = ui::addDigits(plate, "0", kFullFont, kPopulationPlacement);
    // Hides one of the two overlapping numbers at once; otherwise both would be drawn until the
    // first update.
    showPopulation(0, /*isFull=*/false);
    scheduleUpdate();
}

void hxLayerSpawnInfo::update(float /*dt*/) {
    // Without a stage the count falls back to 0 and the cap keeps its last text.
    if (!hxStageProgress::getCurrent()) {
        showPopulation(0, /*isFull=*/false);
        return;
    }
    const int population = hxGame::getInstance()->getAppObjectManager()->getFactionNpcPopulation(Faction::Zombie);
    const long long cap = getPopulationCap();
    m_capLabel->setText(hxStringHelper::toString(cap));
    // Reaching the cap already counts as full: with a cap of 20, 19 uses the normal font and 20
    // the other.
    showPopulation(population, population >= cap);
}

// Only the label being shown gets the new text. The hidden one may hold an old number, which is
// replaced in the same call that reveals it.
void hxLayerSpawnInfo::showPopulation(int population, bool isFull) {
    m_populationLabel->setVisible(!isFull);
    m_fullLabel->setVisible(isFull);
    (isFull ? m_fullLabel : m_populationLabel)->setText(hxStringHelper::toString(population));
}
