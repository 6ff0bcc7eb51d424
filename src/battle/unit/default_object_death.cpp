// A unit's death: its accounting, what is seen of it, and the removal of the corpse.
#include <algorithm>

#include "battle/map/game_map.h"
#include "battle/objects/app_object_manager.h"
#include "battle/stage/game_progress.h"
#include "battle/stage/soul_income.h"
#include "battle/stage/stage_progress.h"
#include "battle/unit/default_object.h"
#include "engine/lib.h"
#include "engine/sprites/effects.h"
#include "engine/sprites/sprite_manager.h"
#include "flow/game.h"
#include "platform/actions/actions.h"
#include "platform/base/numeric.h"
#include "progress/save.h"

using namespace platform;

namespace {

// For a death animation that never ends.
constexpr float kLongestDeath = 5.0f;

constexpr long long kSoulsPerSprite = 50;
constexpr long long kMostSoulSprites = 100;

constexpr float kGhostRise = 400.0f;
constexpr int kGhostDrift = 20;
constexpr float kGhostFadeSeconds = 1.5f;
constexpr float kGhostShrinkDelay = 0.5f;
constexpr float kGhostEndScale = 0.5f;
constexpr float kTombFadeSeconds = 1.0f;

constexpr float kBerserkReach = 200.0f;
constexpr float kBerserkFarReach = 960.0f;

// The draw is a whole number of tenths, so drawTenths(25, 30) gives between 2.5 and 3.0 seconds in
// steps of 0.1.
float drawTenths(int least, int most) {
    return static_cast<float>(hxLib::nextRandom(least, most)) * 0.1f;
}

hxGxSprite* makeSpriteIfNamed(const std::string& id) {
    return id.empty() ? nullptr : hxSpriteManager::getInstance()->makeGxsprite(id);
}

// The fade fills the end of the given time: with 2.5 and 1.5 the sprite waits 1.0 second, fades
// for 1.5 and then removes itself. `seconds` must not be less than `fadeSeconds`, or the delay
// turns negative; the callers here keep to that.
Action* fadeAwayWithin(float seconds, float fadeSeconds) {
    return act::sequence({act::delay(seconds - fadeSeconds), act::fadeTo(fadeSeconds, 0), act::removeSelf()});
}

// A sprite list is judged by the sprite it shows at the moment. A list that shows none counts as
// not looping.
bool isLooping(hxGxSprite& sprite) {
    const hxGxSprite* shown = sprite.isSpriteList() ? sprite.getCurrentSprite() : &sprite;
    return shown && shown->isLoop();
}

}  // namespace

// The accounting comes before setDeadState, because that may already send the end of the death
// animation for a unit with no dead state.
void hxDefaultObject::processCommandDead(const hxMessage& /*message*/) {
    m_health = 0.0f;
    m_dead = true;
    getSprite()->setAnimationRatio(1.0f);

    dropItem();
    dropSoul();
    hxStageProgress::getCurrent()->killObject(this);

    m_receiveDamage = false;
    setDeadState();
    if (m_shadow) m_shadow->removeFromParent();
}

// The human base holds the stage's reward.
void hxDefaultObject::dropSoul() {
    if (!m_base || m_faction != Faction::Human) return;

    hxSave& save = *hxSave::getInstance();
    hxGame& game = *hxGame::getInstance();
    const long long reward = hxStageProgress::getCurrent()->getCurrentStageData().reward.getValue(Asset::Soul);
    // The upgrade applies before anything is counted, so statistics, progress, burst and display
    // all use the raised amount.
    const long long souls = applyUpgradePercent(reward, MainUpgrade::SoulPerKill);

    hxGamePlayStatistics& statistics = save.getGamePlayStaticsRef();
    statistics.current_soulGainByBattle = saturatingAdd(statistics.current_soulGainByBattle, souls);
    statistics.total_soulGainByBattle = saturatingAdd(statistics.total_soulGainByBattle, souls);
    game.getCurrentGameProgress()->killPopulation(souls);

    // One sprite stands for 50 souls, within 1 and 100: 49 souls still show 1, 1,000 show 20, and
    // 5,000 or more show 100. Clamping before the cast keeps a huge reward within int.
    const int sprites = static_cast<int>(std::clamp(souls / kSoulsPerSprite, 1LL, kMostSoulSprites));
    // Makes room for them, however much debris is in the air.
    g_foundationEffectSize -= sprites;
    showBurst(getResourceSpriteIdForGain(Asset::Soul), sprites);

    // Only the wallet gets the fitted amount; the statistics above and the gain shown below use
    // the full one.
    save.addAsset(hxGameResourceData(Asset::Soul, fitSoulsToWallet(souls)));
    game.playSound(getResourceSoundId(Asset::Soul));
    showSoulGain(souls);
}

// Takes one of three ways after the shared effects. A tower stops there, a unit without a dead
// state ends its death at once, and any other unit plays the state until updateDead finds it
// finished.
void hxDefaultObject::setDeadState() {
    showDeadEffect();
    addSoulAfterDead();
    if (m_shipMark) m_shipMark->removeFromParent();
    if (isTower()) return;

    if (m_record.deadState.empty()) {
        send(COMMAND_DEAD_ANIMATION_END);
        return;
    }
    // A unit the enemy could not see is made opaque, so that its death can be watched.
    if (!m_visibleToEnemy) getSprite()->setAlpha(1.0f);
    setSpriteState(m_record.deadState);
    hxGame::getInstance()->playSound(m_record.deadSound);
}

void hxDefaultObject::showDeadEffect() {
    if (m_record.deadEffect.empty() || hxSave::getInstance()->isHideBloodEffect()) return;
    showEffect(m_record.deadEffect, getPos(), getDrawPriority() + 1)->setScale(1.0f);
}

// A ghost rises from the head, shrinking and fading.
void hxDefaultObject::addSoulAfterDead() {
    // The ghost is a child of the map, not of the unit, so it can outlive the corpse.
    hxGxSprite* ghost = makeSpriteIfNamed(m_record.deadSoul);
    if (!ghost) return;
    const Vec2 start = getPos() + m_headPos;
    ghost->setPosition(start);
    getMap().addChild(ghost, getDrawPriority() + 1);

    // Three actions share this time and run side by side. With 2.5 seconds the ghost moves
    // throughout, shrinks from 0.5 to 2.5 and fades from 1.0 to 2.5, so all three finish together
    // before it is removed. The drift is at most 20 to either side against a rise of 400.
    const float seconds = drawTenths(25, 30);
    const int side = hxLib::getRandomSign();
    const auto drift = static_cast<float>(side * hxLib::nextRandom(0, kGhostDrift));
    ghost->runAction(act::moveTo(seconds, start + Vec2{drift, kGhostRise}));
    ghost->runAction(fadeAwayWithin(seconds, kGhostFadeSeconds));
    ghost->runAction(
        act::sequence({act::delay(kGhostShrinkDelay), act::scaleTo(seconds - kGhostShrinkDelay, kGhostEndScale)}));
}

// A death that loops, or one that plays for too long, would never end by itself. An animation that ends just as the
// time runs out ends the death twice in that frame.
void hxDefaultObject::updateDead(float dt) {
    // A marked unit has already ended its death, and a tower was never given a dead state to wait
    // for.
    if (isMarkedForRemoval() || isTower()) return;

    hxGxSprite& sprite = *getSprite();
    if (isLooping(sprite)) {
        send(COMMAND_DEAD_ANIMATION_END);
        return;
    }
    if (sprite.isEndAnimation()) send(COMMAND_DEAD_ANIMATION_END);
    // Buildings are left out of the time limit, so a long collapse plays to its own end.
    if (isBuilding()) return;

    m_timeDead += dt;
    if (m_timeDead > kLongestDeath) send(COMMAND_DEAD_ANIMATION_END);
}

// The tomb lies one priority below the unit and lasts 2.0 to 3.0 seconds, fading during the last
// one. Like the ghost it belongs to the map and removes itself.
void hxDefaultObject::addTombAfterDead() {
    hxGxSprite* tomb = makeSpriteIfNamed(m_record.deadTomb);
    if (!tomb) return;
    tomb->setPosition(getPos());
    getMap().addChild(tomb, getDrawPriority() - 1);
    tomb->runAction(fadeAwayWithin(drawTenths(20, 30), kTombFadeSeconds));
}

// Towers and buildings stay on the map as ruins.
void hxDefaultObject::endDeadAnimation() {
    // The mark also stops updateDead, so a unit being removed sends no further ends in later
    // frames.
    if (isNpc() && !isTower()) markForRemoval();
}

// Forced deaths.

void hxDefaultObject::forceDeath() {
    // The mark goes ahead of the death command, so that it is in place by the time the death is
    // handled.
    send(COMMAND_MARK_FORCED_DEATH);
    send(COMMAND_DEAD);
}

// Hidden and invulnerable enemies die too, and the dead ignore it.
void hxDefaultObject::forceDeathOfEnemies(float left, float right) {
    // `left` and `right` are offsets from the unit's own x, with the smaller first. The box
    // reaches two screen heights up and down, so height hardly ever spares anyone.
    const float height = 2.0f * getMap().getScreenSize().height;
    const Vec2& pos = getPos();
    UnitList victims;
    m_manager->findBasisObjects(hxFactionForSearch::enemiesOf(m_faction),
                                {pos.x + left, pos.y - height, pos.x + right, pos.y + height}, victims,
                                {.damageableOnly = false, .visibleOnly = false});
    // The victims are collected before the first one dies, so no death can disturb the search.
    for (hxDefaultObject* victim : victims) {
        victim->forceDeath();
    }
}

// Repeats at each update while berserk lasts, so enemies that walk into the near reach later die
// as well.
void hxDefaultObject::updateBerserk(float /*dt*/) {
    if (m_berserk) killFrontEnemiesForBerserk(false);
}

// The box covers both sides of the unit; `far` stretches only the right one. At x 1000 it spans
// 800 to 1200, or 800 to 1960 with `far`.
void hxDefaultObject::killFrontEnemiesForBerserk(bool far) {
    forceDeathOfEnemies(-kBerserkReach, far ? kBerserkFarReach : kBerserkReach);
}

// Covers two screen widths to the left and ends at the unit's own x.
void hxDefaultObject::killBehindMe() {
    forceDeathOfEnemies(-2.0f * getMap().getScreenSize().width, 0.0f);
}
