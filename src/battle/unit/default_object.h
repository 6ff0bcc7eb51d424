// Everything that stands on the battle map: zombies, humans, towers, bases and ornaments. The unit holds its record,
// health, geometry and death; what it does comes from its components and its skill. It changes its own state by sending
// itself commands, so that they all see each change.
#pragma once

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/unit/commands.h"
#include "battle/unit/damage_result.h"
#include "battle/unit/faction_for_search.h"
#include "data/game_object_data.h"
#include "engine/object.h"

class hxAiBase;
class hxAppObjectManager;
class hxDebuff;
class hxDefaultObject;
class hxGameMap;
class hxGameObjectSkill;
class hxMoveComponent;
class hxSpriteEffectObject;
struct hxDamageData;
namespace platform {
class Label;
}

using UnitList = std::vector<hxDefaultObject*>;

// Seconds, for a stun that names no length of its own.
inline float default_stun_duration = 3.0f;

class hxDefaultObject final : public hxObject {
public:
    static constexpr int kSpriteSlotCount = 128;

    // Joins the current battle map's object manager, which must exist.
    hxDefaultObject();
    ~hxDefaultObject() override;

    // Grade and level are set before this. From here on the unit has a sprite, if only an empty one.
    void initObject(const hxGameObjectData& record, Faction faction, const CVector2<float>& pos);
    void update(float dt) override;
    void prefetchForUpdate(Prefetch what) const override;
    void setMessage(const hxMessage& message) override;

    // Identity.

    const hxGameObjectData& getGameObjectData() const { return m_record; }
    Faction getFaction() const { return m_faction; }
    void setFaction(Faction faction);
    int getGrade() const { return m_grade; }
    void setGrade(int grade) { m_grade = grade; }
    int getLevel() const { return m_level; }
    void setLevel(int level) { m_level = level; }
    int getSpawnedOrder() const { return m_spawnedOrder; }
    void setSpawnedOrder(int order) { m_spawnedOrder = order; }
    long long getPopulation() const { return m_record.population; }
    // The population cap of the unit's side.
    long long getMaxPopulation() const;

    bool isTower() const { return hasType(UnitType::Tower); }
    bool isNpc() const { return hasType(UnitType::Npc); }
    bool isBuilding() const { return hasType(UnitType::Building); }
    bool isOrnament() const { return hasType(UnitType::Ornament); }
    bool isBase() const { return m_base; }
    // A base spawns its side's units.
    void setBase(bool base);
    bool isBoss() const { return m_boss; }
    void setBoss(bool boss) { m_boss = boss; }
    // Whether the unit draws its enemies' attacks on itself.
    bool isSeeMe() const { return m_seeMe; }

    // Condition. The health setters take raw values; the getters apply the debuffs' share.

    float getHealth() const { return m_health * getHealthFactor(); }
    void setHealth(float health) { m_health = health; }
    float getMaxHealth() const { return m_maxHealth * getHealthFactor(); }
    void setMaxHealth(float health) { m_maxHealth = health; }
    float getHealthRatio() const { return getHealth() / getMaxHealth(); }
    void addHealth(float amount);

    bool isDead() const { return m_dead; }
    void setDead(bool dead) { m_dead = dead; }
    // Whether it was struck down by decree, such as the end of the stage, and not by a hit.
    bool isForcedDeath() const { return m_forcedDeath; }
    bool isCanAction() const { return !m_dead && m_canAction; }
    void setCanAction(bool can) { m_canAction = can; }
    bool isReceiveDamage() const { return m_receiveDamage && m_record.receivesDamage; }
    void setReceiveDamage(bool receive) { m_receiveDamage = receive; }
    bool isVisibleToEnemy() const { return m_visibleToEnemy; }
    void setVisibleToEnemy(bool visible) { m_visibleToEnemy = visible; }
    bool isDoingKnockback() const { return m_doingKnockback; }
    void setDoingKnockback(bool doing) { m_doingKnockback = doing; }
    bool isBerserk() const { return m_berserk; }
    void setBerserk(bool berserk) { m_berserk = berserk; }
    bool isCanInBunker() const { return false; }
    bool isInBunker() const { return m_inBunker; }
    // The bunker and the slot matter only on the way in.
    void setInBunker(bool in, const hxDefaultObject* bunker, int slot);

    float getMainPowerRatio() const { return m_mainPowerRatio; }
    void setMainPowerRatio(float ratio) { m_mainPowerRatio = ratio; }
    float getReceiveDamageRatio() const { return m_receiveDamageRatio; }
    void setReceiveDamageRatio(float ratio) { m_receiveDamageRatio = ratio; }
    float getDefenseProbability() const { return m_defenseProbability + m_debuffed.defenseProbability; }
    void setDefenseProbability(float percent) { m_defenseProbability = percent; }
    float getCriticalProbability() const { return 0.0f; }

    // Movement and AI.

    int getMoveType() const { return m_record.moveType; }
    bool hasMoveType(int flags) const { return (m_record.moveType & flags) != 0; }
    float getMoveSpeed() const {
        return (m_record.moveSpeed + m_record.moveSpeed * m_debuffed.moveSpeedRatio) * m_moveSpeedRatio;
    }
    float getMoveSpeedRatio() const { return m_moveSpeedRatio; }
    void setMoveSpeedRatio(float ratio) { m_moveSpeedRatio = ratio; }
    const CVector2<float>& getMoveDir() const { return m_moveDir; }
    void setMoveDir(const CVector2<float>& direction) { m_moveDir = direction; }
    const CVector2<float>& getSeeDir() const { return m_seeDir; }
    void setSeeDir(const CVector2<float>& direction);
    const CVector2<float>& getTargetPos() const { return m_targetPos; }
    void setTargetPos(const CVector2<float>& pos) { m_targetPos = pos; }
    const CVector2<float>& getSpawnPos() const { return m_spawnPos; }
    void setSpawnPos(const CVector2<float>& pos);

    // Either is null for a unit whose record asks for none.
    hxMoveComponent* getMoveComponent() const { return m_moveComponent; }
    hxAiBase* getAiBase() const { return m_ai; }
    bool hasAiActionType(int flags) const { return (m_record.aiActionType & flags) != 0; }
    std::vector<std::string> getAiActionParam1() const;
    std::vector<std::string> getAiActionParam2() const;
    float getEyeSight() const { return m_record.eyeSight; }

    // Skills. There is one slot, slot 0.

    // Null for a unit without a skill.
    hxGameObjectSkill* getGameObjectSkill(int slot) const { return m_skills[slot].get(); }
    const hxGameObjectSkillData& getSkillData(int slot) const { return m_record.skills[slot]; }
    SkillKind getGameObjectSkillType(int slot) const { return getSkillData(slot).kind; }
    float getDamage(int slot) const { return static_cast<float>(getSkillData(slot).damage); }
    float getGameObjectSkillDamage(int slot) const { return getDamage(slot); }
    float getGameObjectSkillDamageRange(int slot) const { return getSkillData(slot).damageRange; }
    int getGameObjectSkillDamageTargetCount(int slot) const { return getSkillData(slot).damageTargetCount; }
    float getGameObjectSkillInterval(int slot) const { return getSkillData(slot).attackSpeed; }
    float getWeaponMaxRange(int slot) const { return getSkillData(slot).skillRange; }
    float getWeaponMinRange(int /*slot*/) const { return 0.0f; }
    const std::string& getSkillParam1(int slot) const { return getSkillData(slot).param1; }
    const std::string& getSkillParam2(int slot) const { return getSkillData(slot).param2; }
    const std::string& getGameObjectSkillAttackSound(int slot) const { return getSkillData(slot).attackSound; }
    const std::string& getGameObjectSkillEffect(int slot) const { return getSkillData(slot).skillEffect; }
    const std::string& getGameObjectSkillAttackSpriteState(int slot) const {
        return getSkillData(slot).attackSpriteState;
    }
    int getAttackAnimationFrameSize(int slot) const { return static_cast<int>(getSkillData(slot).attackFrames.size()); }
    int getAttackAnimationFrame(int slot, int index) const { return getSkillData(slot).attackFrames[index]; }
    const std::vector<int>& getAttackPriority(int slot) const { return m_record.attackTypeLists[slot]; }

    const std::string& getProjectileSpriteId(int slot) const { return getSkillData(slot).projectileId; }
    const std::string& getProjectileBoomOption(int slot) const { return getSkillData(slot).projectileBoomOption; }
    const std::string& getProjectileParam1(int slot) const { return getSkillData(slot).projectileParam1; }
    const std::string& getProjectileBoomSound(int slot) const { return getSkillData(slot).projectileBoomSound; }
    float getProjectileSpeed(int slot) const { return getSkillData(slot).projectileSpeed; }
    int getProjectileFlyType(int slot) const { return getSkillData(slot).projectileMove; }
    float getProjectileFirstAngle(int slot) const { return getSkillData(slot).projectileFirstAngle; }
    float getProjectileFirstAngleMaintainTime(int slot) const {
        return getSkillData(slot).projectileFirstAngleMaintainTime;
    }
    int getProjectileZOrder(int slot) const;
    float getProjectileRadius(int /*slot*/) const { return kProjectileRadius; }
    int getProjectilePiercingSize(int /*slot*/) const { return 0; }
    std::vector<float> getProjectilePiercingDamageRatio(int /*slot*/) const { return {}; }

    // Geometry, in map points.

    const CVector2<float>& getBodySize() const { return m_bodySize; }
    void setBodySize(const CVector2<float>& size) { m_bodySize = size; }
    // These four are offsets from the unit's position.
    const CVector2<float>& getCenterPos() const { return m_centerPos; }
    const CVector2<float>& getHeadPos() const { return m_headPos; }
    const CVector2<float>& getBottomPos() const { return m_bottomPos; }
    CVector2<float> getRandomHitPos() const;

    int getFirePosSize(int /*slot*/) const { return 1; }
    CVector2<float> getFirePos(int slot, int index) const;
    CVector2<float> getFirePosNoScale(int slot, int index) const;

    bool isCollidedWithRect(const hxRect<float>& rect) override { return overlaps(rect); }
    bool isCollidedWith(const hxDefaultObject* other) const { return overlaps(other->getBodyRect()); }
    float getDistanceFromCenter(const hxDefaultObject* other) const { return getPos().distanceTo(other->getPos()); }
    // The gap between the bodies on one axis: -1 when they overlap, and 0 without another unit.
    float getDistanceFromEdge(const hxDefaultObject* other) const;
    float getDistanceVertical(const hxDefaultObject* other) const;

    // Targets. `directions` are SearchDirection bits; the skill may be null. The priority list has no effect.

    hxDefaultObject* getCloseEnemy(float range, const std::vector<int>& priority, bool checkTargetMe,
                                   hxGameObjectSkill* skill, int directions) const;
    hxDefaultObject* getCloseEnemy(float range, bool usePriority, hxGameObjectSkill* skill, int directions) const;
    hxDefaultObject* getCloseEnemy(hxGameObjectSkill* skill, int directions) const;
    bool isAttackableTarget(const hxDefaultObject* other) const {
        return m_record.isCanAttack(other->m_record.objectType);
    }
    bool isCanTargetMe(Faction /*faction*/) const { return true; }
    void setTargetMe(const hxDefaultObject* attacker) { m_targetedBy.push_back(attacker->getUniqueId()); }
    void removeTargetMe(const hxDefaultObject* attacker) { std::erase(m_targetedBy, attacker->getUniqueId()); }
    // Counts the living units that aim at this one, and forgets the others.
    int getTargetMeSize(Faction faction);

    // Looks.

    void updateDrawPriority();
    void setSpriteState(const std::string& state);
    const std::string& getWaitState() const { return m_waitState; }
    void setWaitState(const std::string& state) { m_waitState = state; }
    void setBoatSprite(hxGxSprite* boat);
    // The node follows the unit along the line y = `height`, and goes when the unit dies.
    void setShadow(platform::Node* shadow, float height);
    void setTouchCountLabel(platform::Label* label);
    bool isNeedShowouchMe() const { return m_record.touchCount > 0; }
    void addDefaultObjectSprite(hxGxSprite* sprite, int index);
    hxGxSprite* getDefaultObjectSprite(int index) const;

    // Hits.

    // Hits the target, which may be null, and then up to `targetCount` units within `range` of the hit's position,
    // nearest first. A count of 1 spares all but the target, and 0 or less has no limit. Either attacker may be null.
    static void sendDamageToTarget(hxDefaultObject* target, const hxDamageData& data, float range, int targetCount,
                                   hxDefaultObject* attacker, const hxFactionForSearch& filter,
                                   hxDefaultObject* areaAttacker, DamageResults& results, bool showBoomEffect);
    static void sendDamageToTarget(const hxDefaultObject* except, const UnitList& targets, const hxDamageData& data,
                                   hxDefaultObject* attacker, DamageResults& results, bool showBoomEffect);
    void setDamageAndGetDamageResult(hxDefaultObject* attacker, hxDamageData data, hxDamageResult& result);
    void addDamage(long long damage, bool critical);
    void heal(float amount);
    // Throws the unit, which takes the hit when it lands.
    void flyAway(const CVector2<float>& direction, float speed, float gravity, const hxDamageData& data);

    // A unit explodes once, and dies of it.
    void boom(long targetId);
    void boom(const hxRect<float>& area);
    void boomForce(hxDefaultObject* target, bool ownFaction);

    void killFrontEnemiesForBerserk(bool far);
    void killBehindMe();

    // Debuffs.

    void addGameComponent(std::unique_ptr<hxObjectComponent> component, bool replace = false) override;
    void removeGameComponent(std::string_view name, bool immediately = false) override;
    // Sums up the attached debuffs; due whenever one of them changes its values.
    void updateDebuffValue();
    void addDebuffStun(float seconds, const std::string& effectId);
    void addGlobalDebuff(std::string_view kind, float seconds);
    // DebuffType bits.
    int getDebuffUserType() const { return m_debuffed.userType; }
    bool isRadarDisabled() const { return m_debuffed.radarDisabled; }
    bool isSubweaponDisabled() const { return m_debuffed.subweaponDisabled; }
    bool isTouchDisabled() const { return m_debuffed.touchDisabled; }
    bool isMirrorTouchEnabled() const { return m_debuffed.mirrorTouch; }

    // Gives the living zombies of a kind, or with -1 of every kind, the stats that the player has just bought.
    static void sendExistZombieToUpgradedMessage(int kind);

private:
    static constexpr float kProjectileRadius = 5.0f;
    static constexpr float kHitPulseSeconds = 0.2f;

    // The attached debuffs, summed.
    struct DebuffTotals {
        float powerRatio = 0.0f;
        float moveSpeedRatio = 0.0f;
        float healthRatio = 0.0f;
        float defenseProbability = 0.0f;
        int userType = 0;
        bool radarDisabled = false;
        bool subweaponDisabled = false;
        bool touchDisabled = false;
        bool mirrorTouch = false;
    };

    static hxGameMap& getMap();
    bool hasType(int flags) const { return (m_record.objectType & flags) != 0; }
    float getHealthFactor() const { return 1.0f + m_debuffed.healthRatio; }
    float getFacing() const { return m_seeDir.x < 0.0f ? -1.0f : 1.0f; }
    void send(BattleCommand command) { setMessage(hxMessage(command)); }

    // Every shot asks this of every enemy every frame, so the far ones are turned away before the sprite is consulted.
    bool overlaps(const hxRect<float>& rect) const {
        const float reach = m_collisionReach * std::abs(getScale());
        if (rect.x1 > getPos().x + reach || rect.x2 < getPos().x - reach) return false;
        return rect.overlaps(getBodyRect());
    }
    hxRect<float> getBodyRect() const;
    bool isWorthTargeting(hxDefaultObject& candidate, hxGameObjectSkill& skill) const;

    // Set-up and upkeep.
    void initSprite();
    void initGeometry();
    void initSkill();
    void addMoveComponent();
    void addAiComponent();
    void addOrnamentAction();
    void addHpInfoBar();
    void addShipMark();
    void addTouchMeMarker();
    void updateTouchMeMarker();
    void updateHitPulse(float dt);

    // Commands.
    void processCommand(BattleCommand command, const hxMessage& message);
    void processCommandWhileDead(BattleCommand command, const hxMessage& message);
    void processCommandDamage(const hxMessage& message);
    void processCommandDead(const hxMessage& message);
    void processCommandColliteWithTarget(const hxMessage& message);
    void processCommandStun(const hxMessage& message);
    void processCommandStopAction(const hxMessage& message);
    void processCommandSpawnOpponent(const hxMessage& message);
    void processCommandTowerDead(const hxMessage& message);
    void processCommandNpcUpgraded(const hxMessage& message);
    void processCommandTransformTo(const hxMessage& message);
    void doSeeMe();

    // Hits.
    long long getBaseDamage(const hxDefaultObject* attacker, const hxDamageData& data, float power) const;
    bool rollDefense() const;
    static float getFireSkillDamage(const hxDamageData& data);
    void setDamage(const hxDefaultObject* attacker, const hxDamageData& data, const hxDamageResult& result,
                   float power);
    void checkAndInfection(const hxDefaultObject* attacker, const hxDamageData& data);
    void checkAndCatch(const hxDefaultObject* attacker, const hxDamageData& data);
    void setSkillDebuff(const hxDamageData& data);
    void addDebuffDisable(float seconds);
    void showHitEffect(const CVector2<float>& hitPos, float scale, float knockbackFactor);
    void showCriticalEffect();
    hxSpriteEffectObject* showEffect(const std::string& id, const CVector2<float>& pos, int drawPriority,
                                     bool flipX = false);
    void showBurst(const std::string& spriteId, int count);
    hxGameObjectSkill* beginExplosion(hxDefaultObject* target, hxDamageData& data);
    void endExplosion(int effectDrawPriority);

    // Death.
    void forceDeath();
    // Within a strip whose edges are measured from the unit.
    void forceDeathOfEnemies(float left, float right);
    void dropSoul();
    void setDeadState();
    void showDeadEffect();
    void addSoulAfterDead();
    void updateDead(float dt);
    void addTombAfterDead();
    void endDeadAnimation();
    void updateBerserk(float dt);

    // Moments of a unit's life at which no kind of unit in the game has anything to do.
    void onDraw(const platform::Affine& /*toWorld*/) {}
    void dropItem() {}
    void addTowerComponent() {}
    void makeTowerSprite() {}
    void updateNpcByRadarState() {}
    void checkBehindTowerAndRemove() {}
    void checkToPrisoner() {}
    void transformTo(const std::string& /*objectId*/, bool /*appear*/) {}
    void showDamage(const hxMessage& /*damage*/) {}
    void processCommandFreeze(const hxMessage& /*message*/) {}
    void processCommandToPrisoner(const hxMessage& /*message*/) {}
    void processCommandTowerRadarStateChanged(const hxMessage& /*message*/) {}

    // What the searches read comes first, next to the position.
    Faction m_faction = kAnyFaction;
    float m_collisionReach = 0.0f;  // No pose of the sprite collides further than this to either side, at scale 1.
    bool m_dead = false;
    bool m_canAction = true;
    bool m_receiveDamage = true;
    bool m_visibleToEnemy = true;

    bool m_base = false;
    bool m_boss = false;
    bool m_seeMe = false;
    bool m_berserk = false;
    bool m_inBunker = false;
    bool m_doingKnockback = false;
    bool m_exploded = false;
    bool m_forcedDeath = false;

    int m_grade = -1;
    int m_level = -1;
    int m_spawnedOrder = -1;
    float m_health = 0.0f;
    float m_maxHealth = 0.0f;
    float m_mainPowerRatio = 1.0f;
    float m_moveSpeedRatio = 1.0f;
    float m_receiveDamageRatio = 1.0f;
    float m_defenseProbability = 0.0f;
    float m_hitPulseLeft = 0.0f;
    float m_timeDead = 0.0f;
    DebuffTotals m_debuffed;

    CVector2<float> m_bodySize;
    CVector2<float> m_centerPos;
    CVector2<float> m_headPos;
    CVector2<float> m_bottomPos;
    CVector2<float> m_moveDir;
    CVector2<float> m_seeDir;
    CVector2<float> m_targetPos;
    CVector2<float> m_spawnPos;
    CVector2<float> m_spawnScreenPos;

    platform::Weak<hxAppObjectManager> m_manager;
    std::array<std::unique_ptr<hxGameObjectSkill>, hxGameObjectData::kSkillSlotCount> m_skills;
    hxMoveComponent* m_moveComponent = nullptr;
    hxAiBase* m_ai = nullptr;
    std::vector<platform::Weak<hxDebuff>> m_debuffs;
    std::vector<int> m_targetedBy;
    hxGameObjectData m_record;

    std::string m_waitState;
    platform::Weak<hxGxSprite> m_shipMark;
    platform::Weak<hxGxSprite> m_boatSprite;
    platform::Weak<hxGxSprite> m_touchMeMarker;
    platform::Weak<platform::Label> m_touchCountLabel;
    platform::Weak<platform::Node> m_shadow;
    float m_shadowHeight = 0.0f;
    float m_touchMeMarkerScale = 1.0f;
    std::vector<platform::Weak<hxGxSprite>> m_spriteSlots;  // Only as long as its last filled slot.
};
