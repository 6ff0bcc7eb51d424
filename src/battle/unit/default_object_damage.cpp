// How a hit becomes lost health, and all that may come with it. The order of the products and of the random draws is
// part of the game's balance.
#include <algorithm>

#include "battle/ai/ai_base.h"
#include "battle/components/fly_component.h"
#include "battle/debuffs/debuff_infection.h"
#include "battle/map/game_map.h"
#include "battle/objects/app_object_manager.h"
#include "battle/skills/damage_data.h"
#include "battle/skills/game_object_skill.h"
#include "battle/stage/stage_progress.h"
#include "battle/unit/default_object.h"
#include "data/effect_manager.h"
#include "engine/lib.h"
#include "engine/logger.h"
#include "engine/sprites/effects.h"
#include "engine/sprites/sprite_manager.h"
#include "flow/game.h"
#include "platform/base/numeric.h"
#include "progress/save.h"

using namespace platform;

namespace {

constexpr float kCertain = 100.0f;
constexpr float kCriticalFactor = 1.5f;

constexpr char kCriticalSprite[] = "effect_101";
constexpr float kCriticalScale = 1.666f;
// Higher than kExplosionZ, so a critical mark outranks the effect of an explosion that has no
// target.
constexpr int kCriticalZ = 399999999;
constexpr int kExplosionZ = 300000000;

constexpr float kHitEffectMinScale = 0.9f;
constexpr float kHitEffectMaxScale = 1.1f;
constexpr int kFirstDebrisEffect = 42;
constexpr int kLastDebrisEffect = 44;
constexpr int kMostDebris = 2;
constexpr float kBurstSpeed = 80.0f;
constexpr float kBurstGravity = -26.0f;

// Sprites on the unit itself.
constexpr char kCaughtSprite[] = "effect_39";
constexpr int kCaughtZ = 20;
constexpr char kHealSprite[] = "effect_66";
constexpr Vec2 kHealPos{0, 20};
constexpr int kOverBodyZ = 1000;

// The product is cut toward zero, so a critical hit of 15 gives 22 and not 22.5.
long long scaleAmount(long long amount, float factor) {
    return truncateTo(static_cast<float>(amount) * factor);
}

// Chances below 1 count as 0 here, unlike those given to isMatchProbabilityFloat, which keep their
// fraction.
bool rollWholePercent(float percent) {
    return hxLib::isMatchProbability(truncateTo<int>(percent));
}

// alwaysDebuff makes the debuff certain only while damageRatio is above 0; otherwise debuffChance
// decides. Each call is a new draw, so the fire damage and the later debuff of one hit are decided
// separately.
bool rollElementDebuff(const hxDamageData& data) {
    return hxLib::isMatchProbabilityFloat(data.damageRatio > 0.0f && data.alwaysDebuff ? kCertain : data.debuffChance);
}

void playOnce(hxGxSprite& sprite, hxDefaultObject& unit, const Vec2& pos) {
    sprite.setPosition(pos);
    sprite.setSelfRemoveWhenEndAnimation(true);
    unit.addChild(&sprite, kOverBodyZ);
}

}  // namespace

// The direct target is hit first, on behalf of attacker, and the others round hitPos on behalf of
// areaAttacker. The search may find the direct target again; it is then skipped, but has used up
// one of the targetCount places.
void hxDefaultObject::sendDamageToTarget(hxDefaultObject* target, const hxDamageData& data, float range,
                                         int targetCount, hxDefaultObject* attacker, const hxFactionForSearch& filter,
                                         hxDefaultObject* areaAttacker, DamageResults& results, bool showBoomEffect) {
    if (target) {
        hxDamageResult result;
        target->setDamageAndGetDamageResult(attacker, data, result);
        results.push_back({target, result});
        if (targetCount == 1) return;
    }

    UnitList victims;
    getMap().getAppObjectManager()->findCloseBaseObjectList(filter, data.hitPos, range, SearchShape::Circle, victims,
                                                            {.maxCount = targetCount});
    sendDamageToTarget(target, victims, data, areaAttacker, results, showBoomEffect);
}

void hxDefaultObject::sendDamageToTarget(const hxDefaultObject* except, const UnitList& targets,
                                         const hxDamageData& data, hxDefaultObject* attacker, DamageResults& results,
                                         bool showBoomEffect) {
    // A copy, because each victim gets a hit point of its own while the caller's data keeps the
    // centre of the blast.
    hxDamageData hit = data;
    for (hxDefaultObject* target : targets) {
        if (target == except) continue;
        hit.hitPos = target->getPos() + target->getRandomHitPos();
        hxDamageResult result;
        target->setDamageAndGetDamageResult(attacker, hit, result);
        results.push_back({target, result});
    }

    // The list may hold results from before this call, such as the direct target's, so that unit
    // shows the effect too.
    if (!showBoomEffect) return;
    const std::string boomId = getBoomEffectByDamageType(data.damageType);
    for (const hxSendDamageResult& sent : results) {
        if (hxGxSprite* boom = hxSpriteManager::getInstance()->makeGxsprite(boomId)) {
            playOnce(*boom, *sent.target, sent.target->m_centerPos);
        }
    }
}

// The order is base damage, critical, NPC filter, heal or defence, fire, then delivery and side
// effects. Moving a step changes both the amounts and the sequence of random draws.
void hxDefaultObject::setDamageAndGetDamageResult(hxDefaultObject* attacker, hxDamageData data,
                                                  hxDamageResult& result) {
    // Ratios of 1.0 and 0.5 on the attacker with a damageRatio of 0.5 give a power of 0.75.
    // Without an attacker, damageRatio stands alone.
    const float power =
        attacker ? (attacker->m_mainPowerRatio + attacker->m_debuffed.powerRatio) * data.damageRatio : data.damageRatio;
    result.damage = getBaseDamage(attacker, data, power);

    // The size is tested first, so a hit that comes to less than 1 uses no draw for a critical.
    if (result.damage >= 1 && hxLib::isMatchProbabilityFloat(data.criticalProbability)) {
        result.critical = true;
        result.damage = scaleAmount(result.damage, kCriticalFactor);
    }
    // The hit goes on with 0 instead of ending here, so fire damage and debuffs can still follow.
    if (data.npcOnly && !isNpc()) result.damage = 0;

    // A heal travels as negative damage: 40 becomes -40, which addDamage subtracts and so adds. It
    // never reaches the defence roll. The saturating product keeps the change of sign from
    // overflowing.
    if (data.damageType == DamageType::Heal) {
        result.damage = saturatingMultiply(result.damage, -1);
    } else if (rollDefense()) {
        result.damage = 0;
        return;
    }
    // Added after the critical and the defence, so fire is not multiplied by kCriticalFactor.
    if (const float fire = getFireSkillDamage(data); fire > 0.0f) {
        result.damage = truncateTo(fire + static_cast<float>(result.damage));
    }

    // Health is lost inside this call, before the side effects are tried. If m_dead is set by
    // then, setMessage keeps the stun, freeze and hit reaction sent below from reaching
    // processCommand.
    setDamage(attacker, data, result, power);
    checkAndInfection(attacker, data);
    checkAndCatch(attacker, data);
    if (result.critical && m_faction == Faction::Human && data.showCriticalEffect) showCriticalEffect();

    // Drawn before the other conditions are looked at, so every hit that gets this far uses the
    // same draw. Moved into the condition behind them, it would be skipped for bosses or hidden
    // units and shift the later draws.
    const bool debuffRolled = hxLib::isMatchProbabilityFloat(m_record.debuffChance);
    if (debuffRolled && !m_boss && !m_doingKnockback && m_receiveDamageRatio != 0.0f && m_visibleToEnemy) {
        setSkillDebuff(data);
    }
}

// Each stage is cut to a whole number before the next. Damage 47 at a receive ratio of 0.25 and a
// power of 1 gives 11, and an attack buff of 1.5 then makes 16, where the uncut product would give
// 17. Buff and upgrade count only for zombie attackers.
long long hxDefaultObject::getBaseDamage(const hxDefaultObject* attacker, const hxDamageData& data, float power) const {
    const long long damage = truncateTo(static_cast<float>(data.damage) * m_receiveDamageRatio * power);
    if (!attacker || attacker->m_faction != Faction::Zombie) return damage;

    const long long buffed = scaleAmount(damage, hxStageProgress::getCurrent()->getBuffAttackUp());
    return applyUpgradePercent(buffed, MainUpgrade::ZombieDamage);
}

bool hxDefaultObject::rollDefense() const {
    if (!hxLib::isMatchProbabilityFloat(getDefenseProbability())) return false;
    hxLogger::log(LogLevel::Debug, "getDefenseProbability() = %f", getDefenseProbability());
    return true;
}

float hxDefaultObject::getFireSkillDamage(const hxDamageData& data) {
    // The roll comes before the type, so hits of other types use a draw here as well.
    if (!rollElementDebuff(data) || data.damageType != DamageType::Fire) return 0.0f;
    // A fire hit that passes the roll adds at least 1: a debuffValue of 0.4 still counts as 1.
    return static_cast<float>(std::max(1LL, truncateTo(data.debuffValue)));
}

void hxDefaultObject::setDamage(const hxDefaultObject* attacker, const hxDamageData& data, const hxDamageResult& result,
                                float power) {
    const long attackerId = attacker ? attacker->getUniqueId() : kNoObjectId;
    // The arguments are read back by position through DamageEntry, so their order must change
    // together with it.
    setMessage(makeMessage(COMMAND_DAMAGE, result.damage, int{result.critical}, data.sourcePos, data.hitPos,
                           int{data.messageFlag1}, int{data.messageFlag2}, power, attackerId, data.knockbackFactor,
                           int{data.showCriticalEffect}));
}

void hxDefaultObject::processCommandDamage(const hxMessage& message) {
    const long long damage = message.getMessageLongLong(DamageEntry::Amount);
    hxStageProgress::getCurrent()->updateLastNpcFightTime();
    addDamage(damage, message.getMessageInt(DamageEntry::Critical) == 1);
    showDamage(message);
    // Heals and hits of 0 go through addDamage and showDamage too, but get no hit effect, debris
    // or knockback.
    if (damage >= 1) {
        showHitEffect(message.getMessageVector2f(DamageEntry::HitPos), message.getMessageFloat(DamageEntry::Power),
                      message.getMessageFloat(DamageEntry::KnockbackFactor));
    }
}

// Death is judged before a heal is held to the maximum, so that a heal never kills a unit that has none to have.
void hxDefaultObject::addDamage(long long damage, bool /*critical*/) {
    // With a health factor of 2, a hit of 100 takes 50 health. A heal of 30 at 80 of 100 reaches
    // 110 and is then held to 100.
    m_health -= static_cast<float>(damage) / getHealthFactor();
    if (m_health > 0.0f) {
        m_health = std::min(m_health, m_maxHealth);
        return;
    }

    m_health = 0.0f;
    // A bomb does not die directly: its blast goes off first, and endExplosion sends COMMAND_DEAD.
    if (getGameObjectSkillType(0) == SkillKind::Bomb) {
        boomForce(nullptr, false);
    } else {
        send(COMMAND_DEAD);
    }
}

// Goes straight to addHealth, so none of the rolls, messages or numbers of a hit take part, unlike
// a hit of type Heal.
void hxDefaultObject::heal(float amount) {
    if (m_dead) return;
    addHealth(amount);
    if (hxGxSprite* glow = makeEffectSprite(kHealSprite)) {
        glow->setScale(hxEffectManager::getInstance()->getEffectData(kHealSprite).scale);
        playOnce(*glow, *this, kHealPos);
    }
    if (isTower()) send(COMMAND_HEALED);
}

// What a hit brings with it.

void hxDefaultObject::checkAndInfection(const hxDefaultObject* attacker, const hxDamageData& data) {
    if (!attacker || !hxLib::isMatchProbabilityFloat(data.infectionProbability)) return;
    // One infection at a time: the component's presence is the mark that checkAndCatch also looks
    // for, so a unit infected by this very hit cannot be caught by it.
    if (isNpc() && !m_record.infectionTo.empty() && !isExistGameComponent(hxDebuffInfection::kName)) {
        makeGameComponent<hxDebuffInfection>();
    }
}

void hxDefaultObject::checkAndCatch(const hxDefaultObject* attacker, const hxDamageData& data) {
    if (!attacker || !isNpc() || isExistGameComponent(hxDebuffInfection::kName)) return;
    // The unit's defence against being caught is rolled only once the catch itself has succeeded.
    if (!hxLib::isMatchProbabilityFloat(data.catchProbability) || rollWholePercent(m_record.catchDefense)) return;

    // A captive takes up room on neither side.
    m_manager->addFactionNpcPopulation(m_faction, -m_record.population);
    // Cleared only after the old side's count has been lowered by it. A unit of 3 takes 3 from its
    // former side and brings 0 to the new one.
    m_record.population = 0;
    setFaction(getOpponentFaction(m_faction));

    if (hxGxSprite* mark = hxSpriteManager::getInstance()->makeGxsprite(kCaughtSprite)) {
        mark->setPosition(m_headPos);
        addChild(mark, kCaughtZ);
    }
    // Its new comrades may be aiming at it, and its old ones healing it.
    m_manager->sendMessage(hxMessage(COMMAND_RESET_AI), kAnyFaction);
}

void hxDefaultObject::setSkillDebuff(const hxDamageData& data) {
    const bool isStunnable = m_record.stunRatio > 0.0f && m_faction == Faction::Human && m_receiveDamageRatio > 0.0f;
    // The chance shrinks with damageRatio: 40 at a ratio of 0.5 is drawn as 20. Units that cannot
    // be stunned use no draw.
    if (isStunnable && hxLib::isMatchProbabilityFloat(data.stunProbability * data.damageRatio)) {
        setMessage(makeMessage(COMMAND_STUN, data.debuffDuration > 0.0f ? data.debuffDuration : default_stun_duration));
    }
    // Both must succeed, first the hit's chance and then the unit's own ratio. At 50 and 50 about
    // one hit in four freezes.
    if (rollWholePercent(data.freezeProbability) && rollWholePercent(m_record.freezeRatio)) {
        setMessage(makeMessage(COMMAND_FREEZE, data.debuffDuration));
    }

    // Fire has no case below because its effect was already added to the damage. Ice sends
    // debuffValue where the freeze above sends debuffDuration.
    if (!rollElementDebuff(data)) return;
    switch (data.damageType) {
        case DamageType::Knockback:
            if (m_record.knockbackProbability > 0.0f) setMessage(makeMessage(COMMAND_HIT_REACTION, kCertain));
            break;
        case DamageType::Disable: addDebuffDisable(data.debuffValue); break;
        case DamageType::Ice: setMessage(makeMessage(COMMAND_FREEZE, data.debuffValue)); break;
        default: break;
    }
}

void hxDefaultObject::flyAway(const Vec2& direction, float speed, float gravity, const hxDamageData& data) {
    // A unit already in flight keeps its first course; a second push is ignored.
    if (isExistGameComponent(hxFlyComponent::kName)) return;
    makeGameComponent<hxFlyComponent>()->init(direction, speed, gravity, data);
}

// What a hit looks like.

void hxDefaultObject::showHitEffect(const Vec2& hitPos, float scale, float knockbackFactor) {
    if (isBuilding()) {
        // A pulse under way is left to finish, so quick hits do not keep setting it back to its
        // start.
        if (m_hitPulseLeft <= 0.0f) m_hitPulseLeft = kHitPulseSeconds;
        // Drawn in a statement of its own: C++ leaves the order in which arguments are evaluated
        // open, and the two draws must come in a fixed order.
        const int pieces = hxLib::nextRandom(1, kMostDebris);
        showBurst("effect_" + std::to_string(hxLib::nextRandom(kFirstDebrisEffect, kLastDebrisEffect)), pieces);
    }
    // A factor of 50 with a knockbackPercent of 80 gives a chance of 40.
    if (!m_record.knockbackEffect.empty() && rollWholePercent(knockbackFactor * m_record.knockbackPercent * 0.01f)) {
        setMessage(makeMessage(COMMAND_HIT_REACTION, m_record.knockbackProbability));
    }

    if (m_record.hitEffect.empty() || (isNpc() && hxSave::getInstance()->isHideBloodEffect())) return;
    const Vec2 pos = isTower() && !isNpc() ? getPos() + getRandomHitPos() : hitPos;
    // The effect is mirrored when the hit lands to the right of the unit. Its size follows the
    // power only within narrow bounds: a power of 2 is still drawn at 1.1.
    showEffect(m_record.hitEffect, pos, getDrawPriority() + 1, hitPos.x > getPos().x)
        ->setScale(std::clamp(scale, kHitEffectMinScale, kHitEffectMaxScale));
}

void hxDefaultObject::showCriticalEffect() {
    showEffect(kCriticalSprite, getPos() + m_centerPos, kCriticalZ)->setScale(kCriticalScale);
}

hxSpriteEffectObject* hxDefaultObject::showEffect(const std::string& id, const Vec2& pos, int drawPriority,
                                                  bool flipX) {
    auto* effect =
        m_manager->addSpriteEffectObject(&getMap(), id, pos, EffectLifetime::UntilAnimationEnds, false, flipX);
    effect->setDrawPriority(drawPriority);
    return effect;
}

void hxDefaultObject::showBurst(const std::string& spriteId, int count) {
    makeFoundationEffect(&getMap(), getDrawPriority() + 1, spriteId, getPos() + m_centerPos, m_bodySize.x * 0.5f, count,
                         kBurstSpeed, kBurstGravity);
}

// Explosions.

void hxDefaultObject::processCommandColliteWithTarget(const hxMessage& message) {
    if (getGameObjectSkillType(0) == SkillKind::Bomb) boom(message.getMessageLong(1));
}

void hxDefaultObject::boom(long targetId) {
    // The target may have died since the collision. The lookup is among the living, and boomForce
    // accepts null and then strikes only what lies round the bomb.
    boomForce(m_manager->getAliveObject(targetId), false);
}

void hxDefaultObject::boomForce(hxDefaultObject* target, bool ownFaction) {
    hxDamageData blast;
    const hxGameObjectSkill* skill = beginExplosion(target, blast);
    if (!skill) return;

    // With ownFaction the blast turns on the bomb's own side; otherwise the skill names whom it
    // may hit.
    const auto filter = ownFaction ? hxFactionForSearch::alliesOf(m_faction) : skill->getTargetFaction();
    DamageResults results;
    sendDamageToTarget(target, blast, getGameObjectSkillDamageRange(0), getGameObjectSkillDamageTargetCount(0), this,
                       filter, this, results, false);
    endExplosion(target ? target->getLocalZOrder() + 1 : kExplosionZ);
}

// Strikes what the search finds in the rectangle, with no direct target and no limit by range or
// count.
void hxDefaultObject::boom(const hxRect<float>& area) {
    hxDamageData blast;
    const hxGameObjectSkill* skill = beginExplosion(nullptr, blast);
    if (!skill) return;

    UnitList victims;
    m_manager->findBasisObjects(skill->getTargetFaction(), area, victims);
    DamageResults results;
    sendDamageToTarget(nullptr, victims, blast, this, results, false);
    endExplosion(kExplosionZ);
}

// Gives the skill that explodes, or null if there is to be no explosion.
hxGameObjectSkill* hxDefaultObject::beginExplosion(hxDefaultObject* target, hxDamageData& data) {
    // The skill being cast supplies the damage and the targets, while range, count, sound and
    // effect are read from slot 0.
    hxGameObjectSkill* skill = m_ai ? m_ai->getCurrentCastSkill() : nullptr;
    if (!skill) skill = getGameObjectSkill(0);
    // The unit is still alive during its blast, which may set off an enemy bomb whose own blast comes back.
    if (!skill || m_exploded) return nullptr;

    // Set before any damage is dealt. If bomb A sets off bomb B and B's blast empties A's health,
    // A's second call to boomForce stops at this flag, and A dies at the end of its first blast.
    m_exploded = true;
    skill->makeDamageData(data, target);
    // Set after makeDamageData, so the blast is centred on the bomb whatever the skill filled in.
    data.hitPos = getPos();
    return skill;
}

void hxDefaultObject::endExplosion(int effectDrawPriority) {
    hxGame::getInstance()->playSound(getGameObjectSkillAttackSound(0));
    if (const std::string& effectId = getGameObjectSkillEffect(0); !effectId.empty()) {
        showEffect(effectId, getPos(), effectDrawPriority, m_seeDir.x > 0.0f);
    }
    // Sent last, so the bomb stands as the attacker during its whole blast, and sent even when
    // nothing was hit.
    send(COMMAND_DEAD);
}
