/*
 * Checks what a unit is before anyone strikes it, and how it answers messages. The first tests
 * need no stage: they cover how a filter picks sides and how damage types map to effects, colours
 * and names. The others place units on a stage and look at visibility, movement, the flag, the gap
 * between bodies, the end of a stage and the commands a dead unit still accepts. Ear serves the
 * last of these by recording what its unit passes on to components.
 */
#include "battle/components/move_component.h"
#include "battle/skills/game_object_skill.h"
#include "battle/unit/damage_type.h"
#include "engine/sprites/gx_sprite.h"
#include "support/battle_test.h"

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Keeps the commands that its unit passes on.
class Ear : public hxObjectComponent {
public:
    Ear() : hxObjectComponent("ear", 0) {}
    // Keeps the command in order of arrival, repeats included, and drops the value that came with
    // it.
    void handleMessage(const hxMessage& message) override { heard.push_back(message.getCommand<BattleCommand>()); }

    std::vector<BattleCommand> heard;
};

class UnitTest : public BattleTest {
protected:
    // Looks at direct children only, so the caller has to pass the node that carries the sprite;
    // for a base that is its own sprite, not the unit.
    static bool hasChildSprite(const Node* parent, const std::string& id) {
        for (const Node* child : parent->getChildren()) {
            const auto* sprite = dynamic_cast<const hxGxSprite*>(child);
            if (sprite && sprite->getSpriteName() == id) return true;
        }
        return false;
    }
};

TEST(FactionTest, FiltersMatchAndListTheirSides) {
    // A filter holds a side and whether its opponents are meant. Any side matches all three
    // values, but the list names only the two that fight, so the two columns can differ.
    const struct {
        hxFactionForSearch filter;
        std::vector<Faction> matched;  // Of 0, 1 and -1.
        std::vector<Faction> listed;
    } cases[] = {
        {{Faction::Zombie, true}, {Faction::Human}, {Faction::Human}},
        {{Faction::Zombie, false}, {Faction::Zombie}, {Faction::Zombie}},
        {{Faction::Human, true}, {Faction::Zombie}, {Faction::Zombie}},
        {{kAnyFaction, true}, {Faction::Zombie, Faction::Human, kAnyFaction}, {Faction::Zombie, Faction::Human}},
        {{kAnyFaction, false}, {Faction::Zombie, Faction::Human, kAnyFaction}, {Faction::Zombie, Faction::Human}},
        // A side that does not fight has no opponents to list, yet both fighting sides differ from it.
        {{Faction{2}, true}, {Faction::Zombie, Faction::Human}, {}},
    };
    for (const auto& [filter, matched, listed] : cases) {
        // Filled in the order of the loop below, and vectors compare in order, so the matched
        // column has to follow it too.
        std::vector<Faction> found;
        for (const Faction faction : {Faction::Zombie, Faction::Human, kAnyFaction}) {
            if (filter.isSearchFaction(faction)) found.push_back(faction);
        }
        const int side = static_cast<int>(filter.faction);
        EXPECT_EQ(found, matched) << side << " " << filter.opponents;
        EXPECT_EQ(filter.getSearchFactionList(), listed) << side << " " << filter.opponents;
    }
    EXPECT_EQ(getOpponentFaction(kAnyFaction), Faction{2});
}

TEST(FactionTest, EachElementHasItsBurstAndColour) {
    EXPECT_STREQ(getBoomEffectByDamageType(DamageType::Normal), "effect_71");
    EXPECT_STREQ(getBoomEffectByDamageType(DamageType::Disable), "effect_43");
    EXPECT_STREQ(getBoomEffectByDamageType(DamageType::Heal), "effect_0");
    // A value outside the known types falls back to the same burst as a heal.
    EXPECT_STREQ(getBoomEffectByDamageType(DamageType{9}), "effect_0");
    EXPECT_STREQ(getDamageTextColor(DamageType::Knockback), "7af7fcff");
    EXPECT_STREQ(getDamageTextColor(DamageType::Normal), "0xffffffff");
    EXPECT_EQ(getDamageTypeByString(""), DamageType::Normal);
    EXPECT_EQ(getDamageTypeByString("ice"), DamageType::Ice);
    // An unknown name is not an error; it counts as normal damage.
    EXPECT_EQ(getDamageTypeByString("poison"), DamageType::Normal);
}

TEST_F(UnitTest, TheStalkerHidesOutsideAnArenaOnly) {
    defineUnit("zombie_8", {});
    EXPECT_FALSE(place("zombie_8", Faction::Zombie, 200)->isVisibleToEnemy());
    // Takes effect with the startStage below, after which a fresh unit is placed to be asked.
    stageData.stageType = StageType::Arena;
    startStage();
    EXPECT_TRUE(place("zombie_8", Faction::Zombie, 200)->isVisibleToEnemy());
}

TEST_F(UnitTest, AFallingUnitNeitherWalksNorSeeksAPlaceToStrikeFrom) {
    defineUnit("walker", {{"skill_type", "melee"}});
    defineUnit("faller", {{"skill_type", "melee"}, {"move_type", "ground;fall"}});
    // Both are human because the player's units never seek a place, which would hide the
    // difference between walker and faller.
    const hxDefaultObject* walker = place("walker", Faction::Human, 300);
    const hxDefaultObject* faller = place("faller", Faction::Human, 300);
    EXPECT_NE(walker->getMoveComponent(), nullptr);
    EXPECT_TRUE(walker->getGameObjectSkill(0)->isNeedToMoveAttackPos());
    // Falling wins although the record also lists ground: there is no move component, and the
    // skill does not ask for a better position.
    EXPECT_EQ(faller->getMoveComponent(), nullptr);
    EXPECT_FALSE(faller->getGameObjectSkill(0)->isNeedToMoveAttackPos());
    // The player's units never do.
    EXPECT_FALSE(place("walker", Faction::Zombie, 100)->getGameObjectSkill(0)->isNeedToMoveAttackPos());
}

TEST_F(UnitTest, OnlyThePlayersBaseFliesTheFlag) {
    // The flag hangs on the base's sprite, hence getSprite on both sides.
    EXPECT_TRUE(hasChildSprite(stage().getBase(Faction::Zombie)->getSprite(), "effect_51"));
    EXPECT_FALSE(hasChildSprite(stage().getBase(Faction::Human)->getSprite(), "effect_51"));
}

TEST_F(UnitTest, TheGapBetweenBodiesIsMeasuredFromTheirEdges) {
    const hxDefaultObject* left = place("dummy", Faction::Zombie, 100);
    const struct {
        float x;
        float gap;
    } cases[] = {{150, 10}, {140, 0}, {139, -1}, {60, 0}};
    for (const auto& [x, gap] : cases) {
        const hxDefaultObject* other = place("dummy", Faction::Human, x);
        EXPECT_EQ(left->getDistanceFromEdge(other), gap) << x;
        EXPECT_EQ(other->getDistanceFromEdge(left), gap) << x;
    }
    // Without another unit the answer is 0, the same as for two that touch.
    EXPECT_EQ(left->getDistanceFromEdge(nullptr), 0);
}

TEST_F(UnitTest, TheEndOfAStageStrikesDownTheLosingSideOnly) {
    for (const auto& [command, loser] :
         {std::pair{COMMAND_STAGE_FAIL, Faction::Zombie}, std::pair{COMMAND_STAGE_CLEAR, Faction::Human}}) {
        // A new stage for each round, because the round before left a base and a unit dead.
        startStage();
        hxDefaultObject* zombie = place("dummy", Faction::Zombie, 200);
        hxDefaultObject* human = place("dummy", Faction::Human, 400);
        // The message goes to both sides, so sparing the winner is up to those who receive it.
        objects().sendMessage(hxMessage(command), kAnyFaction);
        for (const hxDefaultObject* unit : {zombie, human}) {
            const bool lost = unit->getFaction() == loser;
            EXPECT_EQ(unit->isDead(), lost) << command;
            EXPECT_EQ(unit->isForcedDeath(), lost) << command;
        }
        EXPECT_TRUE(stage().getBase(loser)->isDead()) << command;
        EXPECT_FALSE(stage().getBase(getOpponentFaction(loser))->isDead()) << command;
    }
}

TEST_F(UnitTest, TheDeadHearOnlyTheEndOfTheirAnimationButMayStillBeHidden) {
    hxDefaultObject* unit = place("dummy", Faction::Human, 300);
    Ear* ear = unit->makeGameComponent<Ear>();
    unit->setMessage(makeMessage(COMMAND_SET_VISIBLE, 0));
    EXPECT_FALSE(unit->isVisible());
    // A living unit obeys the command and also passes it on to its components.
    EXPECT_THAT(ear->heard, ElementsAre(COMMAND_SET_VISIBLE));

    kill(unit);
    // The death may itself have sent commands through, so the list starts afresh here.
    ear->heard.clear();
    // The dead unit still changes its visibility but no longer tells its components, as the empty
    // list below confirms.
    unit->setMessage(makeMessage(COMMAND_SET_VISIBLE, 1));
    EXPECT_TRUE(unit->isVisible());
    unit->setMessage(makeMessage(COMMAND_STUN, 1.0f));
    // A stun or a second death must not reach the components of a dead unit.
    unit->setMessage(hxMessage(COMMAND_DEAD));
    EXPECT_THAT(ear->heard, IsEmpty());

    unit->setMessage(hxMessage(COMMAND_DEAD_ANIMATION_END));
    EXPECT_THAT(ear->heard, ElementsAre(COMMAND_DEAD_ANIMATION_END));
    // The unit is only marked at this point, not destroyed, which is why it and the ear can still
    // be read.
    EXPECT_TRUE(unit->isMarkedForRemoval());
}

}  // namespace
