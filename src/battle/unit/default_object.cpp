// A unit's set-up, upkeep, geometry and choice of target.
#include "battle/unit/default_object.h"

#include <algorithm>
#include <limits>

#include "battle/ai/ai_building.h"
#include "battle/components/move_component.h"
#include "battle/components/object_hp_info.h"
#include "battle/map/game_map.h"
#include "battle/map/ornaments/ornament_action_ballon.h"
#include "battle/map/ornaments/ornament_action_bird.h"
#include "battle/map/ornaments/ornament_action_rain.h"
#include "battle/objects/app_object_manager.h"
#include "battle/skills/game_object_skill.h"
#include "battle/stage/base_building_component.h"
#include "battle/stage/stage_progress.h"
#include "engine/draw_order.h"
#include "engine/lib.h"
#include "engine/sprites/gx_sprite_list.h"
#include "engine/sprites/sprite_manager.h"
#include "flow/game.h"
#include "platform/base/numeric.h"
#include "platform/text/label.h"
#include "progress/save.h"

using namespace platform;

namespace {

constexpr char kStealthZombieId[] = "zombie_8";
constexpr char kRainCloudAi[] = "ac_rain";
constexpr float kRainCloudSpeed = 10.0f;
// Puts a tower behind the walkers of its own row.
constexpr int kTowerDrawOffset = 6553600;

constexpr char kShipMarkSprite[] = "effect_51";
constexpr Vec2 kShipMarkPos{9, 134};

constexpr char kTouchMeSprite[] = "effect_46";
constexpr float kTouchMeFittingWidth = 66.0f;
constexpr float kTouchMeMinScale = 0.6f;
constexpr float kTouchMeMaxScale = 1.6f;
constexpr int kTouchMeZ = 100;

constexpr float kHitSpread = 0.25f;  // Of the body's size, to either side of its centre.
constexpr float kBunkerSlotSpacing = 2.0f;
// Below every real gap, so a caller can tell overlapping bodies from ones that just touch, at 0.
constexpr float kOverlapping = -1.0f;

// How far to either side of its position the sprite can collide, whatever its state, frame and facing. A picture
// without a collision rectangle collides by its bounds, which move with it, and so has no limit.
float measureCollisionReach(const hxGxSprite& sprite) {
    constexpr float kRoundingMargin = 1.0f;

    const hxRect<float> rect = sprite.getBaseCollisionRect();
    // The farther side counts for both, since a flip mirrors the picture: a rectangle from -20 to
    // 35 gives 35 + 1 = 36. A sprite list is measured by its members instead, because any of them
    // may be the one showing.
    if (rect != kUnsetRect && !sprite.isSpriteList()) {
        return std::max(std::abs(rect.x1), std::abs(rect.x2)) + kRoundingMargin;
    }
    // An infinite reach means that overlaps() never turns this sprite away early and always
    // compares the real rectangles.
    if (sprite.getChildren().empty()) return std::numeric_limits<float>::infinity();

    float reach = 0.0f;
    for (const Node* child : sprite.getChildren()) {
        if (const auto* member = dynamic_cast<const hxGxSprite*>(child)) {
            reach = std::max(reach, measureCollisionReach(*member));
        }
    }
    return reach;
}

// A body 80 wide gives a distance of up to 20, and the random sign then picks the side.
float drawHitOffset(float bodyExtent) {
    const int distance = hxLib::nextRandom(0, truncateTo<int>(bodyExtent * kHitSpread));
    return static_cast<float>(distance * hxLib::getRandomSign());
}

}  // namespace

// The unit joins the manager before it has a record or a sprite, so initObject must follow. Until
// then getBodyRect and setSeeDir allow for a missing sprite.
hxDefaultObject::hxDefaultObject() : m_manager(hxGame::getInstance()->getAppObjectManager()) {
    setObjectType(ObjectType::Unit);
    m_manager->addObject(this);
}

hxDefaultObject::~hxDefaultObject() {
    // Components go while the unit's own members still exist; those are destroyed before the base
    // destructor runs.
    clearAllComponent();
    // The shadow is placed in map coordinates and not as a part of the unit, so it has to be
    // removed by hand.
    if (m_shadow) m_shadow->removeFromParent();
    if (m_manager) m_manager->removeSearchObject(this);
}

// Dereferences at once, so a current map must exist. initObject depends on this through
// setSpawnPos.
hxGameMap& hxDefaultObject::getMap() {
    return *hxGame::getInstance()->getCurrentGameMap();
}

// Set-up.

void hxDefaultObject::initObject(const hxGameObjectData& record, Faction faction, const Vec2& pos) {
    // The order below matters. The record feeds every later step, the scale goes into the measured
    // geometry, and the faction decides which way the sprite faces and how the skill is set up.
    m_record = record;
    m_seeMe = record.aiParam1 == "see_me";
    // An arena is fought to the last unit, so nobody may hide there.
    m_visibleToEnemy = record.id != kStealthZombieId ||
                       hxStageProgress::getCurrent()->getCurrentStageData().stageType != StageType::Normal;

    setScale(record.scale);
    setPos(pos);
    setSpawnPos(pos);
    setFaction(faction);
    initSprite();
    initGeometry();
    m_health = m_maxHealth = static_cast<float>(record.health);

    initSkill();
    addMoveComponent();
    addAiComponent();
    addTowerComponent();
    updateNpcByRadarState();
    addHpInfoBar();

    if (m_seeMe) doSeeMe();
    if (isCanInBunker()) m_manager->addCanInBunkerObject(this);
    // Opponents hear of the unit only now, when its position, geometry, skill and AI are in place.
    if (isNpc()) {
        m_manager->sendMessage(makeMessage(COMMAND_SPAWN_OPPONENT, long{getUniqueId()}), getOpponentFaction(faction));
    }
    if (isNeedShowouchMe()) addTouchMeMarker();
    // Sent last, so that the components added above are there to receive it.
    send(COMMAND_OBJECT_INITIALIZED);
}

void hxDefaultObject::initSprite() {
    hxGxSprite* sprite = hxSpriteManager::getInstance()->makeGxsprite(m_record.spriteId);
    // An empty sprite stands in for one that cannot be made, so later code can use getSprite()
    // without a test.
    setSprite(sprite ? sprite : hxGxSprite::create());

    // Zombies start out facing right, and every other faction faces left.
    const Vec2 towardEnemy{m_faction == Faction::Zombie ? 1.0f : -1.0f, 0.0f};
    setSeeDir(towardEnemy);
    setMoveDir(towardEnemy);

    // "wait" is preferred to "run". A sprite that is no list, or has neither state, leaves the
    // name empty.
    m_waitState.clear();
    if (const auto* states = dynamic_cast<const hxGxSpriteList*>(sprite)) {
        if (states->isExistSpriteState("wait")) {
            m_waitState = "wait";
        } else if (states->isExistSpriteState("run")) {
            m_waitState = "run";
        }
    }
}

void hxDefaultObject::initGeometry() {
    // Measured at the origin, so the results are offsets from the unit's position, with the scale
    // already in them. A body from (-20, 0) to (20, 90) gives size 40 by 90, centre (0, 45) and
    // head (0, 90). The collision reach alone is kept unscaled, because overlaps() multiplies it
    // by the scale itself.
    const hxRect<float> body = getSprite()->getCollisionRect({}, getScale());
    m_bodySize = {body.x2 - body.x1, body.y2 - body.y1};
    m_centerPos = {0.0f, m_bodySize.y * 0.5f};
    m_headPos = {0.0f, body.y2};
    m_bottomPos = {0.0f, body.y1};
    m_collisionReach = measureCollisionReach(*getSprite());
}

void hxDefaultObject::initSkill() {
    auto& skill = m_skills[0];
    skill = hxGameObjectSkill::make(getGameObjectSkillType(0), this, 0);
    // The slot stays null for a unit without a skill. The flag is cleared for every zombie,
    // whatever its move type, but for other factions only when they fall.
    if (skill && (hasMoveType(MoveType::Fall) || m_faction == Faction::Zombie)) skill->setNeedToMoveAttackPos(false);
}

void hxDefaultObject::addMoveComponent() {
    // The Fall bit alone rules the component out, even when other move bits are set beside it.
    if (getMoveType() == 0 || hasMoveType(MoveType::Fall)) return;
    m_moveComponent = makeGameComponent<hxMoveComponent>();
    m_moveComponent->setNeedUpdateSpriteAngle(hasMoveType(MoveType::Angle));
    m_moveComponent->firstInit();
}

void hxDefaultObject::addAiComponent() {
    // For an ornament aiType names an action and not an AI, so it branches off here and m_ai stays
    // null.
    if (isOrnament()) {
        addOrnamentAction();
        return;
    }
    if (!isNpc() && !isBuilding()) return;

    if (m_record.aiType == "normal") {
        m_ai = makeGameComponent<hxAiBase>("ai", kBehaviourOrder);
    } else if (m_record.aiType == "ai_building") {
        m_ai = makeGameComponent<hxAiBuilding>("ai", kBehaviourOrder);
    }
    // An aiType that matches neither name leaves m_ai null, which is why it is tested here.
    if (m_ai) m_ai->setAiState(AI_STATE_INIT);
}

void hxDefaultObject::addOrnamentAction() {
    const std::string& action = m_record.aiType;
    if (action == "ac_cloud") {
        makeGameComponent<hxOrnamentActionCloud>("action", kBehaviourOrder)->initMove(getMoveSpeed());
    } else if (action == "ac_bird") {
        makeGameComponent<hxOrnamentActionBird>("action", kBehaviourOrder)->initMove(getMoveSpeed());
    } else if (action == "ac_ballon") {
        makeGameComponent<hxOrnamentActionBallon>("action", kBehaviourOrder)->init();
    } else if (action == kRainCloudAi) {
        makeGameComponent<hxOrnamentActionRain>("action", kBehaviourOrder)->init();
        // A second component needs a name of its own beside "action". The rain cloud drifts at a
        // fixed speed, not at the record's.
        makeGameComponent<hxOrnamentActionCloud>("action_2", kBehaviourOrder)->initMove(kRainCloudSpeed);
    }
}

void hxDefaultObject::addHpInfoBar() {
    if (isNpc() || isBuilding()) makeGameComponent<hxObjectHpInfo>()->init();
}

// Call this after initObject: the faction decides what is added, and the ship mark hangs on the
// sprite.
void hxDefaultObject::setBase(bool base) {
    m_base = base;
    if (!base || !isFightingFaction(m_faction)) return;
    makeGameComponent<hxBaseBuildingComponent>("base_component", kMovementOrder);
    if (m_faction == Faction::Zombie) addShipMark();
}

void hxDefaultObject::addShipMark() {
    // Removing the old mark first keeps a repeated call from stacking two of them.
    if (m_shipMark) m_shipMark->removeFromParent();
    m_shipMark = hxSpriteManager::getInstance()->makeGxsprite(kShipMarkSprite);
    if (!m_shipMark) return;
    m_shipMark->setAnchorPoint(kAnchorBottomLeft);
    m_shipMark->setPosition(kShipMarkPos);
    getSprite()->addChild(m_shipMark.get(), 0);
}

void hxDefaultObject::addTouchMeMarker() {
    m_touchMeMarker = makeEffectSprite(kTouchMeSprite);
    if (!m_touchMeMarker) return;
    // Width 99 gives a scale of 1.5; width 33 would give 0.5 and is raised to 0.6; width 132 would
    // give 2 and is cut to 1.6.
    m_touchMeMarkerScale = std::clamp(m_bodySize.x / kTouchMeFittingWidth, kTouchMeMinScale, kTouchMeMaxScale);
    m_touchMeMarker->setScale(m_touchMeMarkerScale);
    // The body size already includes the unit's scale, which applies again to its children, so it
    // is divided out. A height of 90 at scale 1.5 is set as 60 and shows at 90.
    m_touchMeMarker->setPosition(0.0f, m_bodySize.y / getScale());
    addChild(m_touchMeMarker.get(), kTouchMeZ);
}

// Upkeep.

void hxDefaultObject::update(float dt) {
    hxObject::update(dt);
    if (m_shadow) m_shadow->setPosition(getPos().x, m_shadowHeight);
    // Runs for the dead as well, so that a pulse begun by the fatal hit still ends at normal size.
    updateHitPulse(dt);

    // A living unit that may not act gets neither branch: its draw order and berserk state stand
    // still until m_canAction is set again.
    if (m_dead) {
        updateDead(dt);
    } else if (m_canAction) {
        updateDrawPriority();
        updateBerserk(dt);
        checkBehindTowerAndRemove();
    }
}

void hxDefaultObject::updateHitPulse(float dt) {
    constexpr double kPeakScale = 1.1;
    constexpr double kShrinkPerSecond = 0.1;

    if (m_hitPulseLeft <= 0.0f) return;
    m_hitPulseLeft = std::max(m_hitPulseLeft - dt, 0.0f);
    // With 0.2 seconds left the scale is 1.1, with 0.1 left it is 1.09, and when the time runs out
    // it drops straight to 1. Only the sprite is scaled; the unit's own scale is left alone.
    const double swollen = kPeakScale + kShrinkPerSecond * (m_hitPulseLeft - kHitPulseSeconds);
    getSprite()->setScale(m_hitPulseLeft > 0.0f ? static_cast<float>(swollen) : 1.0f);
}

void hxDefaultObject::updateDrawPriority() {
    if (isBuilding()) {
        setDrawPriority(getBuildingDrawPriority(getPos()));
    } else if (isOrnament()) {
        // Only the rain cloud is sorted among the clouds; other ornaments, "ac_cloud" included,
        // take the ornament order.
        setDrawPriority(m_record.aiType == kRainCloudAi ? getCloudZOrder(getPos()) : getOrnamentZOrder(getPos()));
    } else {
        // By where it spawned, so that the units of a crowd do not swap places as they jostle.
        const int priority = getNpcDrawPriority({m_spawnScreenPos.x, getPos().y});
        setDrawPriority(isTower() ? priority - kTowerDrawOffset : priority);
    }
}

// State.

void hxDefaultObject::setFaction(Faction faction) {
    m_faction = faction;
    // The manager is handed only the unit, so m_faction must already hold the new side.
    m_manager->setObjectFaction(this);
}

// The zombies' cap comes from the player's upgrades and the humans' from the stage, which must
// then be running. Any other faction gets 0.
long long hxDefaultObject::getMaxPopulation() const {
    switch (m_faction) {
        case Faction::Zombie: return hxSave::getInstance()->getMainUpgradeValue(MainUpgrade::PopulationCap, true);
        case Faction::Human: return hxStageProgress::getCurrent()->getCurrentStageData().humanMaxSpawnSize;
    }
    return 0;
}

void hxDefaultObject::addHealth(float amount) {
    // The amount is in the units that getHealth() reports, so the debuffs' factor is divided out
    // before it joins the raw value. At a factor of 0.5, healing 10 adds 20 raw, which reads as
    // 10. The cap compares raw with raw.
    m_health = std::min(m_health + amount / getHealthFactor(), m_maxHealth);
}

void hxDefaultObject::setInBunker(bool in, const hxDefaultObject* bunker, int slot) {
    m_inBunker = in;
    m_receiveDamage = !in;
    // On the way out only the two flags change, so the bunker is not touched and may be null.
    if (!in) return;

    // Lower priorities lie further back: with the bunker at 500, slot 0 gets 499 and slot 2 gets
    // 497.
    setDrawPriority(bunker->getDrawPriority() - 1 - slot);
    // Each slot stands 2 points further behind the fire point, away from where the bunker faces,
    // so slot 3 is set back by 6.
    const float setback = kBunkerSlotSpacing * static_cast<float>(slot);
    setPos(bunker->getFirePos(0, 0) + Vec2{bunker->m_seeDir.x > 0.0f ? -setback : setback, 0.0f});
}

void hxDefaultObject::prefetchForUpdate(Prefetch what) const {
    hxObject::prefetchForUpdate(what);
    // Just a hint to the processor: it changes no state, and a null skill does no harm. Finding
    // the address reads the unit itself, so it is left to the pass for pointees.
    if (what == Prefetch::Pointees) __builtin_prefetch(m_skills[0].get());
}

void hxDefaultObject::setSeeDir(const Vec2& direction) {
    m_seeDir = direction;
    // A purely vertical direction leaves the picture facing the way it last did.
    if (getSprite() && direction.x != 0.0f) getSprite()->setFlipX(direction.x < 0.0f);
}

void hxDefaultObject::setSpawnPos(const Vec2& pos) {
    m_spawnPos = pos;
    // Kept because updateDrawPriority needs its x at each update; changing m_spawnPos without this
    // would leave the draw order stale.
    m_spawnScreenPos = getMap().getScreenPosByMapPos(pos);
}

std::vector<std::string> hxDefaultObject::getAiActionParam1() const {
    return hxLib::Tokenize(m_record.aiActionParam1, ";");
}

std::vector<std::string> hxDefaultObject::getAiActionParam2() const {
    return hxLib::Tokenize(m_record.aiActionParam2, ";");
}

int hxDefaultObject::getProjectileZOrder(int slot) const {
    return truncateTo<int>(getSkillData(slot).projectileDrawPriority);
}

// Looks.

void hxDefaultObject::setSpriteState(const std::string& state) {
    getSprite()->setSpriteState(state);
    // The boat follows these three states only, and during any other, such as an attack, it stays
    // in its last one.
    if (m_boatSprite && (state == "death" || state == "run" || state == "wait")) m_boatSprite->setSpriteState(state);
}

void hxDefaultObject::setBoatSprite(hxGxSprite* boat) {
    m_boatSprite = boat;
}

void hxDefaultObject::setShadow(Node* shadow, float height) {
    m_shadow = shadow;
    m_shadowHeight = height;
}

void hxDefaultObject::setTouchCountLabel(Label* label) {
    m_touchCountLabel = label;
}

void hxDefaultObject::addDefaultObjectSprite(hxGxSprite* sprite, int index) {
    // An index outside 0 to 127 is ignored. Otherwise the list grows just far enough: index 5 on
    // an empty list makes six slots, five of them null.
    if (index < 0 || index >= kSpriteSlotCount) return;
    if (index >= std::ssize(m_spriteSlots)) m_spriteSlots.resize(index + 1);
    m_spriteSlots[index] = sprite;
}

hxGxSprite* hxDefaultObject::getDefaultObjectSprite(int index) const {
    return index >= 0 && index < std::ssize(m_spriteSlots) ? m_spriteSlots[index].get() : nullptr;
}

// Geometry.

hxRect<float> hxDefaultObject::getBodyRect() const {
    const hxGxSprite* sprite = getSprite();
    return sprite ? sprite->getCollisionRect(getPos(), getScale()) : hxRect<float>{};
}

Vec2 hxDefaultObject::getRandomHitPos() const {
    const float x = drawHitOffset(m_bodySize.x);
    const float y = drawHitOffset(m_bodySize.y);
    return m_centerPos + Vec2{x, y};
}

// The sheet gives the fire point as the picture has it, with y downward.
Vec2 hxDefaultObject::getFirePos(int slot, int /*index*/) const {
    const hxGameObjectSkillData& skill = getSkillData(slot);
    // For a unit at (100, 0) with scale 2 that faces left, a sheet point of (30, -50) becomes
    // (-30, 50), doubles to (-60, 100) and lands at (40, 100).
    return getPos() +
           Vec2{getFacing() * static_cast<float>(skill.firePosX), -static_cast<float>(skill.firePosY)} * getScale();
}

Vec2 hxDefaultObject::getFirePosNoScale(int slot, int /*index*/) const {
    const hxGameObjectSkillData& skill = getSkillData(slot);
    return getPos() + Vec2{getFacing() * static_cast<float>(skill.firePosX), static_cast<float>(skill.firePosY)};
}

float hxDefaultObject::getDistanceFromEdge(const hxDefaultObject* other) const {
    if (!other) return 0.0f;
    if (isCollidedWith(other)) return kOverlapping;

    const bool isLeft = getPos().x < other->getPos().x;
    const hxDefaultObject& left = isLeft ? *this : *other;
    const hxDefaultObject& right = isLeft ? *other : *this;
    // The facing edges are compared: a left unit at 100 with width 40 ends at 120, a right one at
    // 200 with width 60 begins at 170, and the gap is 50.
    const float leftFront = left.getPos().x + left.m_centerPos.x + left.m_bodySize.x * 0.5f;
    const float rightFront = right.getPos().x + right.m_centerPos.x - right.m_bodySize.x * 0.5f;
    // Bodies at different heights can overlap along x without colliding. The absolute value keeps
    // such a result from being mistaken for the overlap mark.
    return std::abs(leftFront - rightFront);
}

float hxDefaultObject::getDistanceVertical(const hxDefaultObject* other) const {
    if (!other) return 0.0f;
    // Taken between the positions and not the edges: y 10 and y 70 give 60, however tall the
    // bodies are.
    return isCollidedWith(other) ? kOverlapping : std::abs(getPos().y - other->getPos().y);
}

// Targets.

hxDefaultObject* hxDefaultObject::getCloseEnemy(float range, const std::vector<int>& /*priority*/, bool checkTargetMe,
                                                hxGameObjectSkill* skill, int directions) const {
    // The skill names the side to search, which need not be the enemy's; without a skill it is the
    // unit's enemies.
    const auto search = skill ? skill->getTargetFaction() : hxFactionForSearch::enemiesOf(m_faction);
    const auto isTarget = [&](hxDefaultObject& candidate) {
        return &candidate != this && isAttackableTarget(&candidate) &&
               (!skill || isWorthTargeting(candidate, *skill)) &&
               (!checkTargetMe || candidate.isCanTargetMe(m_faction));
    };
    return m_manager->findClosestObject(search, getPos(), range, {.directions = directions}, isTarget);
}

hxDefaultObject* hxDefaultObject::getCloseEnemy(float range, bool usePriority, hxGameObjectSkill* skill,
                                                int directions) const {
    // A named list lets both branches below yield a reference; with a temporary there, the
    // priority list would be copied at each call.
    static const std::vector<int> kNoPriority;
    return getCloseEnemy(range, usePriority ? getAttackPriority(0) : kNoPriority, true, skill, directions);
}

hxDefaultObject* hxDefaultObject::getCloseEnemy(hxGameObjectSkill* skill, int directions) const {
    return getCloseEnemy(getEyeSight(), true, skill, directions);
}

bool hxDefaultObject::isWorthTargeting(hxDefaultObject& candidate, hxGameObjectSkill& skill) const {
    if (!skill.isValidTargetPosition(&candidate) || !skill.isValidAttackTarget(&candidate)) return false;
    // This holds for walkers too: with a least range of 50, a candidate 30 away is passed over,
    // even if no other is found.
    if (skill.getSkillMinRange() > 0.0f && getDistanceFromCenter(&candidate) < skill.getSkillMinRange()) return false;

    // Walking there is asked first, because it is the usual answer and far cheaper than the test of reach.
    const bool isWorthTheWalk =
        skill.getSkillType() != SkillKind::Heal || (candidate.isNpc() && candidate.getHealthRatio() < 1.0f);
    // A unit that can move accepts a target it has yet to reach, while one without speed takes
    // only what it can strike from where it stands. A healer walks only to a wounded Npc; for an
    // unhurt one, the test of reach decides.
    return (getMoveSpeed() > 0.0f && isWorthTheWalk) || skill.isCanAttack(&candidate);
}

int hxDefaultObject::getTargetMeSize(Faction faction) {
    // Dead ids must go first, because the count below uses getUnit's result without a test. An
    // attacker entered twice by setTargetMe is counted twice.
    std::erase_if(m_targetedBy, [this](int id) { return !m_manager->getAliveObject(id); });
    return static_cast<int>(std::ranges::count_if(
        m_targetedBy, [&](int id) { return faction == kAnyFaction || m_manager->getUnit(id)->m_faction == faction; }));
}
