/*
 * Checks how the object manager finds units, passes messages between them and ends sprite effects.
 * Units are placed at distances picked to fall just inside or outside a search, and the order of
 * the result is compared as well as its content. Messages are observed through a component that
 * records what its object receives. Objects that should vanish are held by weak pointers, which
 * turn empty when the object is gone.
 */
#include "battle/objects/action_send_message.h"
#include "engine/sprites/gx_sprite.h"
#include "support/battle_test.h"

using namespace platform;
using testing::ElementsAre;

namespace {

constexpr auto kHumans = hxFactionForSearch::enemiesOf(Faction::Zombie);

class AppObjectManagerTest : public BattleTest {
protected:
    // Searches for the zombies' enemies around a point at ground height and keeps the order in
    // which the manager lists them, so that ElementsAre can check the ranking too.
    static UnitList humansNear(float x, float radius, const SearchOptions& options = {},
                               SearchShape shape = SearchShape::Circle) {
        UnitList found;
        objects().findCloseBaseObjectList(kHumans, {x, getFieldPosInMap()}, radius, shape, found, options);
        return found;
    }
};

// Keeps the messages of one command that its object is sent.
class Ear : public hxObjectComponent {
public:
    // The component records one command only, so that other traffic to the unit does not disturb
    // the counts.
    explicit Ear(BattleCommand command) : hxObjectComponent("ear", 0), m_command(command) {}
    void handleMessage(const hxMessage& message) override {
        if (message.getCommand<BattleCommand>() == m_command) heard.push_back(message);
    }

    std::vector<hxMessage> heard;

private:
    BattleCommand m_command;
};

// High, older and newer are all exactly 50 from the centre, which shows that the radius is
// inclusive; the dummy at 351 is one unit too far. High is placed first, so its lead over newer
// must come from its height and not from its age.
TEST_F(AppObjectManagerTest, EqualDistancesGoToTheHigherAndThenTheNewer) {
    hxDefaultObject* high = place("dummy", Faction::Human, 300, 50);
    hxDefaultObject* older = place("dummy", Faction::Human, 250);
    hxDefaultObject* newer = place("dummy", Faction::Human, 350);
    hxDefaultObject* nearest = place("dummy", Faction::Human, 310);
    place("dummy", Faction::Human, 351);
    defineUnit("seeker", {{"attack_type", "npc"}});
    hxDefaultObject* seeker = place("seeker", Faction::Zombie, 300);

    EXPECT_THAT(humansNear(300, 50), ElementsAre(nearest, high, newer, older));
    // The limit applies after the ranking: the oldest of the equals is dropped, not the last one
    // met.
    EXPECT_THAT(humansNear(300, 50, {.maxCount = 3}), ElementsAre(nearest, high, newer));
    // High stands straight above the centre and still counts as being to the left, while nearest
    // at 310 does not.
    EXPECT_THAT(humansNear(300, 50, {.directions = SearchDirection::Left}), ElementsAre(high, older));

    // The search without a list must agree.
    for (hxDefaultObject* expected : {nearest, high, newer, older}) {
        // Killing each winner moves the next one to the front, so the single search has to walk
        // through the same ranking as the list.
        EXPECT_EQ(seeker->getCloseEnemy(50, false, nullptr, SearchDirection::Any), expected);
        kill(expected);
    }
    // The dummy at 351 is still alive here, so a null result also confirms the limit of 50.
    EXPECT_EQ(seeker->getCloseEnemy(50, false, nullptr, SearchDirection::Any), nullptr);
}

TEST_F(AppObjectManagerTest, SearchesSkipTheHiddenTheInvulnerableAndTheLeaving) {
    defineUnit("zombie_8", {});
    hxDefaultObject* hidden = place("zombie_8", Faction::Human, 301);
    hxDefaultObject* invulnerable = place("dummy", Faction::Human, 302);
    invulnerable->setReceiveDamage(false);
    place("dummy", Faction::Human, 303)->markForRemoval();

    EXPECT_THAT(humansNear(300, 50), ElementsAre());
    // Each option lifts just its own filter: the invulnerable unit is still missing here, and the
    // hidden one in the next search. The unit marked for removal stays out of both.
    EXPECT_THAT(humansNear(300, 50, {.visibleOnly = false}), ElementsAre(hidden));
    EXPECT_THAT(humansNear(300, 50, {.damageableOnly = false}), ElementsAre(invulnerable));
    EXPECT_EQ(objects().getAliveObject(invulnerable->getUniqueId()), nullptr);
    EXPECT_EQ(objects().getAliveObject(invulnerable->getUniqueId(), false), invulnerable);
}

// The unit is scaled by 2, so the upright body reaches 40 to the left of 300, to 260. A search at
// 256 with radius 5 extends to 261 and overlaps it; one at 255 ends at 260 and merely touches,
// which does not count.
TEST_F(AppObjectManagerTest, ARectangleFindsABodyInEveryPoseAndScale) {
    declareSprites(
        "<anisprite id='upright' framesize='1' fps='10' framesequence='1' collision_rect='-20,-60,20,0'>"
        "<anidata sprite='body'/></anisprite>"
        "<anisprite id='lunging' framesize='1' fps='10' framesequence='1' collision_rect='-20,-60,90,0'>"
        "<anidata sprite='body'/></anisprite>"
        "<spritelist id='fencer' default='wait'>"
        "<listdata id='wait' sprite='upright'/><listdata id='attack' sprite='lunging'/></spritelist>");
    hxGameObjectData fencer = record("dummy");
    fencer.spriteId = "fencer";
    fencer.scale = 2;
    hxDefaultObject* unit = place(fencer, Faction::Human, 300);

    EXPECT_THAT(humansNear(256, 5, {}, SearchShape::Square), ElementsAre(unit));
    EXPECT_THAT(humansNear(255, 5, {}, SearchShape::Square), ElementsAre());
    // The lunge reaches 90 to the right in the sprite, but a human is mirrored, so it extends to
    // 300 - 2 * 90 = 120 on the left. The searches end at 121 and at 120.
    unit->setSpriteState("attack");
    EXPECT_THAT(humansNear(116, 5, {}, SearchShape::Square), ElementsAre(unit));
    EXPECT_THAT(humansNear(115, 5, {}, SearchShape::Square), ElementsAre());
}

TEST_F(AppObjectManagerTest, OnlyTheTwoSidesAndTheSearchForAllFindAnyone) {
    hxDefaultObject* zombie = place("dummy", Faction::Zombie, 300);
    hxDefaultObject* human = place("dummy", Faction::Human, 310);
    hxDefaultObject* prop = place("dummy", kAnyFaction, 320);
    // The lists run from the newest to the oldest unit and not by distance: the human at the
    // centre comes second. A search for opponents leaves out the prop, which belongs to neither
    // side, and factions 2 and -2 match nobody.
    const struct {
        hxFactionForSearch search;
        UnitList found;
    } cases[] = {
        {{kAnyFaction, false}, {prop, human, zombie}},
        {{Faction::Zombie, true}, {human}},
        {{Faction{2}, false}, {}},
        {{Faction{2}, true}, {}},
        {{Faction{-2}, false}, {}},
        {{Faction{-2}, true}, {}},
    };
    for (const auto& [search, expected] : cases) {
        SCOPED_TRACE(testing::Message() << "faction " << static_cast<int>(search.faction) << " opponents "
                                        << search.opponents);
        UnitList inCircle;
        objects().findBasisObjects(search, {310, getFieldPosInMap()}, 50, SearchShape::Circle, inCircle);
        EXPECT_EQ(inCircle, expected);
        UnitList inRect;
        objects().findBasisObjects(search, {250, 0, 400, 2000}, inRect);
        EXPECT_EQ(inRect, expected);
    }
}

TEST_F(AppObjectManagerTest, AUnitDestroyedBehindItsBackLeavesTheLists) {
    hxDefaultObject* unit = place("dummy", Faction::Human, 300);
    step();
    // Bypasses both kill and markForRemoval, and no step follows before the search, so the unit
    // has to leave the lists as it is destroyed.
    unit->removeFromParent();
    EXPECT_THAT(humansNear(300, 50), ElementsAre());
}

TEST_F(AppObjectManagerTest, ATauntReachesEachNewEnemyAMomentLater) {
    defineUnit("taunter", {{"ai_param1", "see_me"}, {"ai_param2", "40"}});
    hxDefaultObject* taunter = place("taunter", Faction::Zombie, 200);
    // The taunter first spends half a second alone, so the enemy placed afterwards can only hear
    // it if taunting goes on after the spawn.
    run(0.5f);
    const Ear* comrade = place("dummy", Faction::Zombie, 220)->makeGameComponent<Ear>(COMMAND_SEE_ME);
    const Ear* enemy = place("dummy", Faction::Human, 300)->makeGameComponent<Ear>(COMMAND_SEE_ME);
    step();
    EXPECT_TRUE(enemy->heard.empty());

    run(0.5f);
    // Exactly one message, so the same enemy is not taunted again within this time. It carries the
    // taunter's id and the 40 from ai_param2; the value left out there arrives as 0.
    ASSERT_EQ(enemy->heard.size(), 1u);
    EXPECT_EQ(enemy->heard[0].getMessageLong(1), taunter->getUniqueId());
    EXPECT_EQ(enemy->heard[0].getMessageFloat(2), 40);
    EXPECT_EQ(enemy->heard[0].getMessageFloat(3), 0);
    EXPECT_TRUE(comrade->heard.empty());
}

TEST_F(AppObjectManagerTest, ADelayedMessageByIdReachesEvenTheDead) {
    hxDefaultObject* unit = place("dummy", Faction::Human, 300);
    kill(unit);
    // Weak, so that the last check can see that the courier has removed itself after delivery.
    const Weak<hxActionSendMessage> courier = add<hxActionSendMessage>(map());
    courier->initSendMessage(unit->getUniqueId(), kAnyFaction, 0, makeMessage(COMMAND_SET_VISIBLE, 0));
    step(2);
    // The dead unit is still read through its raw pointer, so it must outlast these two steps.
    EXPECT_FALSE(unit->isVisible());
    EXPECT_FALSE(courier);
}

TEST_F(AppObjectManagerTest, EffectsEndByAnimationByTimeOrForWantOfASprite) {
    const auto show = [](const char* id, float lifetime, float fadeTime = 0) {
        return Weak<hxObject>(objects().addSpriteEffectObject(&map(), id, {}, lifetime, false, false, fadeTime));
    };
    const auto animated = show("effect_1", EffectLifetime::UntilAnimationEnds);
    const auto endless = show("effect_1", EffectLifetime::Forever);
    const auto missing = show("no_such_effect", EffectLifetime::UntilAnimationEnds);
    const auto fading = show("shot", 1.0f, 0.4f);

    // At 0.2 seconds the fading effect is still opaque, as its fade covers the last 0.4 of 1.0
    // seconds and starts at 0.6. The missing sprite has no animation whose end could be awaited,
    // so its effect must already be gone.
    run(0.2f);
    EXPECT_TRUE(animated);
    EXPECT_FALSE(missing);
    EXPECT_EQ(fading->getSprite()->getOpacity(), 255);
    run(0.6f);
    EXPECT_FALSE(animated);
    // At 0.8 seconds half of the fade is over, which leaves 255 / 2, or about 127. At 1.1 the
    // lifetime has run out.
    EXPECT_NEAR(fading->getSprite()->getOpacity(), 127, 1);
    run(0.3f);
    EXPECT_FALSE(fading);
    EXPECT_TRUE(endless);
}

}  // namespace
