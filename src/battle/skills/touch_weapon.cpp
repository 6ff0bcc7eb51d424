/*
 * Turns a short tap into an area strike at the spot where the finger lifts. The start of a touch
 * is remembered, and at its end the state of the stage, the distance travelled and the height on
 * screen decide whether it counts. The strike takes its damage, radius and chances from the
 * player's upgrades, sends one hit to the zombies' enemies in range, and then shows an effect and
 * plays a sound.
 */
#include "battle/skills/touch_weapon.h"

#include "battle/skills/battlefield.h"
#include "battle/skills/damage_data.h"
#include "battle/stage/stage_progress.h"
#include "engine/engine_root.h"
#include "engine/lib.h"
#include "engine/screen.h"
#include "engine/sprites/sprite_manager.h"
#include "hud/play_layout.h"
#include "platform/base/numeric.h"
#include "platform/input/listener.h"
#include "progress/save.h"

namespace {

// In design points. A finger that travels this far is dragging the map.
constexpr float kTapTolerance = 24.0f;

constexpr float kBlastScale = 1.5f;
constexpr int kBlastZ = 399'999'997;
constexpr int kEveryoneInRange = -1;

// The HUD outlives each stage, so there may be no battle at all.
bool isAvailable() {
    const hxGameMap* map = hxGame::getInstance()->getCurrentGameMap();
    const hxStageProgress* stage = map ? map->getCurrentStageProgress() : nullptr;
    return stage && stage->isUseTouchWeapon() && !stage->isEndStage();
}

float getUpgrade(MainUpgrade upgrade) {
    return static_cast<float>(hxSave::getInstance()->getMainUpgradeValue(upgrade, true));
}

// Chances are bought in tenths of a percent.
float getChance(MainUpgrade upgrade) {
    return getUpgrade(upgrade) * 0.1f;
}

void showBlast(const std::string& spriteId, const CVector2<float>& mapPos) {
    hxGxSprite* blast = hxSpriteManager::getInstance()->makeGxsprite(spriteId);
    if (!blast) return;
    blast->setScale(kBlastScale);
    blast->setSelfRemoveWhenEndAnimation(true);
    blast->setPosition(mapPos);
    // As a child of the map the blast stays on the struck spot when the map scrolls. It removes
    // itself after its animation, so no pointer is kept.
    getBattleMap().addChild(blast, kBlastZ);
}

}  // namespace

bool hxTouchWeapon::onTouchBegan(const platform::Touch& touch) {
    if (isAvailable()) m_touchBeganAt = touch.location;
    return true;
}

void hxTouchWeapon::onTouchEnded(const platform::Touch& touch) {
    // Availability is asked again because the stage may have ended while the finger was down.
    // strike() depends on the answer, since it uses the current stage without a null test.
    if (isAvailable() && isTapOnBattlefield(touch.location)) strike(getBattleMap().getMapPosByTouch(touch));
}

bool hxTouchWeapon::isTapOnBattlefield(const CVector2<float>& liftedAt) const {
    if (liftedAt.distanceTo(m_touchBeganAt) >= kTapTolerance * g_defaultScale.x) return false;
    // Taps count from the top of the window down to one tile under the field line.
    const float band = kSkyHeight * g_defaultScale.y + kGroundDepth * g_defaultScale.x;
    // Here y grows upward, so the band is measured down from the window's full height.
    return liftedAt.y >= hxEngineRoot::getInstance()->getWindowSize().y - band;
}

void hxTouchWeapon::strike(const CVector2<float>& mapPos) {
    hxDamageData hit;
    makeDamageData(hit, mapPos, nullptr);
    // Rolled once for the whole tap: either every unit in the results is stunned or none is.
    const bool stuns = hxLib::isMatchProbabilityFloat(getChance(MainUpgrade::TapStunChance));

    DamageResults results;
    hxDefaultObject::sendDamageToTarget(nullptr, hit, getUpgrade(MainUpgrade::TapRadius), kEveryoneInRange, nullptr,
                                        hxFactionForSearch::enemiesOf(Faction::Zombie), nullptr, results, true);
    if (stuns) {
        const hxMessage stun = makeMessage(COMMAND_STUN, default_stun_duration);
        for (const hxSendDamageResult& result : results)
            result.target->setMessage(stun);
    }

    showBlast(stuns && !results.empty() ? "effect_103" : "effect_72", mapPos);
    hxGame::getInstance()->playSound("sound/snd_attack_hit_1");
}

void hxTouchWeapon::makeDamageData(hxDamageData& data, const CVector2<float>& mapPos, hxDefaultObject* /*target*/) {
    const float buff = getBattleMap().getCurrentStageProgress()->getBuffAttackUp();
    // Fractions are dropped: an upgrade value of 25 with a buff of 1.5 gives 37.
    data.damage = platform::truncateTo(buff * getUpgrade(MainUpgrade::TapDamage));
    data.criticalProbability = getChance(MainUpgrade::TapCriticalChance);
    data.npcOnly = true;
    data.showCriticalEffect = true;
    data.sourcePos = mapPos;
    data.hitPos = mapPos;
}
