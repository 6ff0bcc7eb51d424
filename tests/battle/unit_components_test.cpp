/*
 * Puts single units and stage objects under the components that stun, freeze, weaken, poison,
 * throw, pull and bounce them. A test places its object, attaches a component or sends a message,
 * lets time pass, then reads position, health or flags. Time moves only through run, step or a
 * direct update, so the spans in a test add up and are chosen to fall just before or just after an
 * effect ends. Objects expected to vanish are held through Weak, which turns false once they are
 * gone.
 */
#include <numbers>

#include "battle/components/drop_item_jump_component.h"
#include "battle/components/fly_component.h"
#include "battle/components/move_component.h"
#include "battle/components/move_to_component.h"
#include "battle/debuffs/debuff_disable.h"
#include "battle/debuffs/debuff_dot_damage.h"
#include "battle/objects/drop_item.h"
#include "engine/sprites/gx_sprite.h"
#include "support/battle_test.h"

using namespace platform;

namespace {

class UnitComponentsTest : public BattleTest {
protected:
    // Marches right at 60 for want of a mind of its own.
    hxDefaultObject* placeMarcher() {
        // At 60 a second from x 100, one free second brings it to 160; a held one stays at exactly
        // 100.
        defineUnit("marcher", {{"move_speed", "60"}, {"stun_ratio", "100"}});
        return place("marcher", Faction::Zombie, 100);
    }
};

TEST_F(UnitComponentsTest, AStunHoldsAUnitAndStartsOverWhenRepeated) {
    hxDefaultObject* unit = placeMarcher();
    const std::size_t children = unit->getChildren().size();
    unit->setMessage(makeMessage(COMMAND_STUN, 1.0f));
    run(0.8f);
    // Comes 0.2 s before the first stun would end and moves the end to 0.8 + 1.0 = 1.8 s.
    unit->setMessage(makeMessage(COMMAND_STUN, 1.0f));
    // Two stuns add one child between them, so the repeat must not attach a second one.
    EXPECT_EQ(unit->getChildren().size(), children + 1);
    // At 1.6 s the first stun alone would have been over for 0.6 s, and the unit would have left
    // 100.
    run(0.8f);
    EXPECT_EQ(unit->getPos().x, 100);
    EXPECT_TRUE(unit->getDebuffUserType() & DebuffType::Stun);

    // At 2.8 s the unit has been free for about 1.0 s, hence 100 + 60; the tolerance of 5 absorbs
    // whole frames.
    run(1.2f);
    EXPECT_NEAR(unit->getPos().x, 160, 5);
    EXPECT_EQ(unit->getDebuffUserType(), 0);
    EXPECT_EQ(unit->getChildren().size(), children);
}

TEST_F(UnitComponentsTest, AFreezeHoldsTheAnimationToo) {
    hxDefaultObject* unit = placeMarcher();
    unit->setSpriteState("attack");
    unit->setMessage(makeMessage(COMMAND_STOP_ACTION, 1.0f));
    run(0.9f);
    // Both must be false. The attack finishes within the 0.7 s after the freeze below, so 0.9 s
    // would have been enough had it kept playing.
    EXPECT_FALSE(unit->isCanAction() || unit->getSprite()->isEndAnimation());
    run(0.8f);
    EXPECT_TRUE(unit->isCanAction() && unit->getSprite()->isEndAnimation());
}

TEST_F(UnitComponentsTest, AfflictedUnitsGoDownWithTheirMap) {
    const Weak<hxDefaultObject> unit = place("zombie_1", Faction::Zombie, 200);
    unit->addDebuffStun(10, "effect_104");
    unit->setMessage(makeMessage(COMMAND_STOP_ACTION, 10.0f));
    // The three afflictions last 10 s, so they are still attached when the map is removed at 0.1
    // s.
    unit->addGlobalDebuff("break_type_1", 10);
    run(0.1f);
    removeMap();
    EXPECT_FALSE(unit);
}

TEST_F(UnitComponentsTest, ModifiersAddUpAndLapse) {
    hxDefaultObject* unit = placeMarcher();
    // Lasts 2 s and halves both values: health 100 to 50, speed 60 to 30.
    unit->makeGameComponent<hxDebuffDisable>()->init(2, "", 1);
    unit->updateDebuffValue();
    EXPECT_EQ(unit->getHealth(), 50);
    EXPECT_EQ(unit->getMoveSpeed(), 30);

    auto* curse = unit->makeGameComponent<hxDebuff>("curse");
    curse->setAdditionalHealthRatio(-0.7f);
    curse->init(0.5f, "", 1);
    // The ratios are summed, not multiplied: -0.5 and -0.7 pass -1, and health is held just above
    // 0. Multiplying would have left 15.
    unit->updateDebuffValue();
    EXPECT_THAT(unit->getHealth(), testing::AllOf(testing::Gt(0), testing::Lt(0.001f)));

    // The curse of 0.5 s is over, which brings health back to 50 before the blow of 10.
    run(1);
    unit->addDamage(10, false);
    EXPECT_EQ(unit->getHealth(), 40);
    // At 2.2 s the halving is over too. The wound scales with the health, so 40 of 50 becomes 80
    // of 100.
    run(1.2f);
    EXPECT_EQ(unit->getHealth(), 80);
    EXPECT_EQ(unit->getMoveSpeed(), 60);
}

TEST_F(UnitComponentsTest, DamageOverTimeTicksAtMostOnceAnUpdate) {
    hxDefaultObject* unit = place("dummy", Faction::Human, 300);
    auto* poison = unit->makeGameComponent<hxDebuffDotDamage>();
    poison->init(hxDebuff::kEndless, "", 1);
    // The fraction is cut at each tick: two ticks by 1.6 s take 14, not 15.8, and leave 86.
    poison->setDotDamage(7.9f);
    run(1.6f);
    EXPECT_EQ(unit->getHealth(), 86);
    // A single update of 3 s costs one tick of 7, however many intervals it spans.
    unit->update(3);
    EXPECT_EQ(unit->getHealth(), 79);
}

TEST_F(UnitComponentsTest, AThrownUnitTakesItsHitOnLanding) {
    hxDefaultObject* unit = place("dummy", Faction::Human, 300);
    hxDamageData hit;
    hit.damage = 30;
    unit->flyAway({1, 1}, 200, 200, hit);
    // Still in the air: it can't be hit, and the damage it carries has not been taken yet.
    run(0.7f);
    EXPECT_GT(unit->getPos().y, getFieldPosInMap() + 40);
    EXPECT_FALSE(unit->isReceiveDamage());
    EXPECT_EQ(unit->getHealth(), 100);

    // By 2.0 s it is back on the field line, 200 further on, with the 30 taken and the fly
    // component removed.
    run(1.3f);
    EXPECT_EQ(unit->getPos().y, getFieldPosInMap());
    EXPECT_NEAR(unit->getPos().x, 500, 10);
    EXPECT_EQ(unit->getHealth(), 70);
    EXPECT_FALSE(unit->isExistGameComponent(hxFlyComponent::kName));
}

TEST(MoveComponentTest, TheTiltIsMirroredWithTheSprite) {
    constexpr float kEighthTurn = std::numbers::pi_v<float> / 4;
    // Straight left needs no tilt because the sprite is mirrored, not turned by half. Up and to
    // the right is -45 degrees, and the mirrored path gives +45.
    const std::pair<Vec2, float> cases[] = {
        {{0, 0}, 0},
        {{1, 0}, 0},
        {{-1, 0}, 0},
        {{0, 1}, -2 * kEighthTurn},
        {{1, 1}, -kEighthTurn},
        {{-1, 1}, kEighthTurn},
    };
    for (const auto& [path, tilt] : cases) {
        EXPECT_NEAR(hxMoveComponent::updateAngle({}, path), tilt, 1e-5f) << path.x << ", " << path.y;
    }
}

TEST_F(UnitComponentsTest, AnObjectDrawnToAPointGoesOnArrival) {
    // Forever keeps the effect from running out by itself, so its disappearance has to come from
    // the arrival.
    const Weak<hxObject> spark = objects().addSpriteEffectObject(&map(), "shot", {}, EffectLifetime::Forever);
    spark->makeGameComponent<hxMoveToComponent>("pull", kMovementOrder)->init({220, 0}, 100, 200, true);
    run(0.9f);
    EXPECT_TRUE(spark);
    run(0.3f);
    EXPECT_FALSE(spark);
}

TEST_F(UnitComponentsTest, APickupBouncesThreeTimesRipensAndGoes) {
    const Weak<hxDropItem> item = create<hxDropItem>();
    map().addChild(item.get());
    item->initItem(1, false, {100, 100});
    auto* jump = item->makeGameComponent<hxDropItemJumpComponent>("jump", kMovementOrder);
    jump->setSpawnPos({100, 100});
    jump->setFirstSpeed({0, 200});
    jump->setSpeed({0, 200});

    int bounces = 0;
    // Adds one for each frame that ends exactly at the spawn height of 100, so it has to look
    // after every single step.
    const auto watch = [&](int frames) {
        for (; frames > 0; --frames) {
            step();
            bounces += item->getPos().y == 100;
        }
    };
    watch(27);
    // After 27 frames the pickup is not ripe, and asking to eat it does not make it so.
    item->eatItem();
    EXPECT_FALSE(item->isCanEat());
    watch(40);
    EXPECT_TRUE(item->isCanEat());
    EXPECT_EQ(bounces, 3);
    EXPECT_FALSE(item->isExistGameComponent("jump"));
    run(0.4f);
    EXPECT_FALSE(item);
}

}  // namespace
