// How an hxAiBase with nobody to fight strolls about, just behind a comrade that has something better to do.
#include <algorithm>
#include <random>

#include "battle/ai/ai_base.h"
#include "battle/skills/battlefield.h"
#include "battle/skills/combat_math.h"
#include "battle/stage/stage_progress.h"
#include "platform/base/seed.h"

namespace {

// No goal is drawn in this strip along either edge, whether it comes from a companion or from the
// whole map.
constexpr float kMapMargin = 10.0f;
constexpr float kNearGap = 24.0f;
constexpr float kFarGap = 96.0f;
// After this many spots off the map the search gives up, and the unit stays where it is.
constexpr int kMaxDraws = 9;

// Above the field line.
constexpr float kLowestFlight = 48.0f;
constexpr float kHighestFlight = 216.0f;

constexpr int kPauseChance = 10;

float getMapWidth() {
    return static_cast<float>(getBattleMap().getMapData().pixelWidth);
}

// On the side of the unit's own base.
float drawXBehind(float companionX, Faction faction, float mapWidth) {
    // Behind means toward lower x for a zombie and higher x for the others. With a companion at
    // 500, a zombie draws from 404 to 476 and its opponent from 524 to 596. The clamp shortens the
    // far end near the edge: a companion at 100 leaves a zombie 24 to 76. The result can still
    // miss the map, so the caller checks it.
    if (faction == Faction::Zombie) return drawBetween(std::max(companionX - kFarGap, kNearGap), companionX - kNearGap);
    return drawBetween(companionX + kNearGap, std::min(companionX + kFarGap, mapWidth - kNearGap));
}

}  // namespace

// Empty once the stage has ended, which the callers treat like having no comrades.
UnitList hxAiBase::findWanderCompanions() const {
    UnitList companions;
    if (getBattleMap().getCurrentStageProgress()->isEndStage()) return companions;

    // The pick is random, so they need no sorting.
    getBattleObjects().findBasisObjects(hxFactionForSearch::alliesOf(getUnit().getFaction()), getUnit().getPos(),
                                        getMapWidth(), SearchShape::Circle, companions);
    // The unit itself is dropped, and so are comrades that wander too; otherwise idle units could
    // end up trailing one another.
    std::erase_if(companions, [this](const hxDefaultObject* other) {
        const hxAiBase* ai = other->getAiBase();
        return other->isDead() || !other->isNpc() || !ai || ai == this || ai->getAiState() == AI_STATE_WANDER;
    });
    return companions;
}

UnitList hxAiBase::getRandomNpcListForWander() const {
    UnitList companions = findWanderCompanions();
    if (companions.size() > 1) std::ranges::shuffle(companions, std::mt19937(platform::nextSeed()));
    return companions;
}

hxDefaultObject* hxAiBase::getRandomNpcForWander() const {
    // The empty case is settled first, because the remainder by a size of zero is undefined.
    const UnitList companions = findWanderCompanions();
    // The head of a shuffle is one uniform draw, and a fresh seed is as good a draw as any.
    return companions.empty() ? nullptr : companions[platform::nextSeed() % companions.size()];
}

CVector2<float> hxAiBase::getGroundNewWanderPosition() const {
    const float mapWidth = getMapWidth();
    const float y = getUnit().getPos().y;
    // Each try picks a companion anew, so one that stands at the edge does not use up the whole
    // search.
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        const hxDefaultObject* companion = getRandomNpcForWander();
        if (!companion) return {drawBetween(kMapMargin, mapWidth - kMapMargin), y};

        const float x = drawXBehind(companion->getPos().x, getUnit().getFaction(), mapWidth);
        if (x >= kMapMargin && x <= mapWidth - kMapMargin) return {x, y};
    }
    return getUnit().getPos();
}

// Borrows only x from the ground search and draws its own height above the field line. A unit that
// moves only level keeps the height it has.
CVector2<float> hxAiBase::getFlyNewWanderPosition() const {
    const float x = getGroundNewWanderPosition().x;
    const float y = drawBetween(getFieldPosInMap() + kLowestFlight, getFieldPosInMap() + kHighestFlight);
    return {x, getUnit().hasMoveType(MoveType::Horz) ? getUnit().getPos().y : y};
}

CVector2<float> hxAiBase::getNewWanderPosition() const {
    // Asked first, so a unit that has both a ground and a flying kind is sent along the ground.
    if (getUnit().hasMoveType(MoveType::Ground | MoveType::Water | MoveType::Spring))
        return getGroundNewWanderPosition();
    if (getUnit().hasMoveType(MoveType::Fly | MoveType::Bee)) return getFlyNewWanderPosition();
    return getUnit().getPos();
}

void hxAiBase::setNewWanderPosition() {
    getUnit().setTargetPos(getNewWanderPosition());

    CVector2<float> direction = unitVector(getUnit().getTargetPos() - getUnit().getPos());
    if (keepsItsLine(getUnit())) direction.y = 0;
    // Arrival is judged by x alone, so a goal straight above or below gives no heading to follow,
    // and the AI is reset instead.
    if (direction.x == 0) {
        getUnit().setMessage(hxMessage(COMMAND_RESET_AI));
        return;
    }
    head(direction);
    run();
}

void hxAiBase::updateWander(float dt) {
    if (getUnit().getMoveDir().x == 0) {
        getUnit().setMessage(hxMessage(COMMAND_RESET_AI));
        return;
    }

    // Taken before the unit is set on its goal, and kept for the choice between a pause and a new
    // goal further down.
    const bool arrived = hasPassed(getUnit().getTargetPos().x);
    if (arrived) getUnit().setPos(getUnit().getTargetPos());
    // Comes before the pause, so that a resting unit can still break off for an enemy.
    if (takeDecision() && checkCloseEnemyAndMove()) return;

    if (m_wanderPauseLeft > 0) {
        m_wanderPauseLeft -= dt;
        if (m_wanderPauseLeft > 0) return;
        // The pause is cleared before the next goal is drawn, and the stroll goes on in the same
        // frame.
        m_wanderPauseLeft = kNotPausing;
        setNewWanderPosition();
    } else if (arrived && hxLib::isMatchProbability(kPauseChance)) {
        // One to three seconds: a draw of 17 rests for 1.7.
        m_wanderPauseLeft = drawBetween(10, 30) * 0.1f;
        halt(getUnit().getWaitState());
    } else if (arrived) {
        setNewWanderPosition();
    }
}
