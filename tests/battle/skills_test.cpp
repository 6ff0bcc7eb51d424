/*
 * Puts units on a battle map, lets frames run until a blow lands or time is up, and compares
 * health with exact figures. Attack records come from one stock record with a few fields changed,
 * so a test names only what it depends on. Shots are tried in two ways: fired by a unit's own
 * skill, or created directly on the map so that the test picks start, aim and speed. The figures
 * rest on a dummy starting with 100 health and a plain hit taking 10.
 */
#include "battle/ai/ai_base.h"
#include "battle/components/fly_component.h"
#include "battle/debuffs/debuff_stun.h"
#include "battle/skills/game_object_skill.h"
#include "battle/skills/game_object_skill_range.h"
#include "battle/skills/projectile_active.h"
#include "battle/skills/touch_weapon.h"
#include "engine/screen.h"
#include "platform/input/listener.h"
#include "progress/object_ids.h"
#include "support/battle_test.h"

namespace {

class SkillTest : public BattleTest {
protected:
    // Out of the way of the bases, which it ignores.
    static hxGameObjectData fighter(SkillKind kind) {
        hxGameObjectData unit = record("zombie_1");
        unit.attackType = UnitType::Npc;
        unit.skills[0].kind = kind;
        return unit;
    }

    // The kind is a parameter because the healer test sends its healing by projectile too. The
    // range of 200 limits how far apart a test may place a shooter that cannot walk.
    static hxGameObjectData shooter(ProjectileMove move, SkillKind kind = SkillKind::Range) {
        hxGameObjectData unit = fighter(kind);
        hxGameObjectSkillData& skill = unit.skills[0];
        skill.projectileId = "shot";
        skill.projectileMove = static_cast<int>(move);
        skill.projectileSpeed = 300;
        skill.skillRange = 200;
        return unit;
    }

    // Made for tests that create a projectile without a skill. One target per hit keeps splash out
    // of the sums, and a test that needs piercing or a launch angle sets it on the returned copy.
    static hxProjectileData bullet(float speed) {
        hxProjectileData data;
        data.spriteId = "shot";
        data.speed = speed;
        data.hitRadius = 5;
        data.damageTargetCount = 1;
        data.hit.damage = 10;
        return data;
    }

    // Height counts upwards from the field line, so at(200, 30) is a point 30 above the ground,
    // not an absolute map height.
    static platform::Vec2 at(float x, float height) { return {x, getFieldPosInMap() + height}; }
    // Compares with full health, so a unit that was hurt and then healed completely counts as
    // unhurt.
    static bool isHurt(const hxDefaultObject* unit) { return unit->getHealthRatio() < 1; }

    static constexpr auto kHumans = hxFactionForSearch::enemiesOf(Faction::Zombie);
};

TEST_F(SkillTest, MeleeClosesInAndStrikesOncePerListedFrameThenCoolsDown) {
    hxGameObjectData record = fighter(SkillKind::Melee);
    // Two listed frames mean two blows in one swing. The test tells them from the next swing by
    // time alone.
    record.skills[0].attackFrames = {1, 3};
    const hxDefaultObject* zombie = place(record, Faction::Zombie, 200);
    const hxDefaultObject* human = place("dummy", Faction::Human, 400);

    ASSERT_TRUE(runUntil([&] { return isHurt(human); }, 6));
    // Having started at 200, the zombie stops about 69 short of the human at 400: it walks only as
    // far as its reach requires.
    EXPECT_NEAR(zombie->getPos().x, 331, 2);
    EXPECT_EQ(human->getHealth(), 90);
    // The second blow of the swing brings 80. A third within these 1.2 seconds would give 70, so
    // this is where a missing cooldown would show; the next swing may start only in the 0.3
    // seconds that follow.
    run(1.2f);
    EXPECT_EQ(human->getHealth(), 80);
    run(0.3f);
    EXPECT_EQ(human->getHealth(), 70);
}

TEST_F(SkillTest, EveryFlightPatternReachesItsTargetFromEitherSide) {
    // The defaults let a row name only what its flight pattern needs. A row with nothing but the
    // move is fired from the ground, with no first angle and no splash.
    struct Case {
        ProjectileMove move;
        float firstAngle = 0;
        float holdTime = 0;
        float height = 0;
        float splash = 0;
    };
    const Case cases[] = {
        {ProjectileMove::Level},
        {ProjectileMove::Homing, -60, 0.1f},
        {ProjectileMove::Lob},
        {ProjectileMove::Lob, -45, 0.2f},
        {ProjectileMove::Drop, 0, 0, 80, 60},
        {ProjectileMove::Mortar, -45},
        {ProjectileMove::Raised, 0, 0, 80},
        {ProjectileMove::Angled, 30, 0, 90},
        {ProjectileMove{7}, 0, 0, 80},
        {ProjectileMove::Glide, -30, 0.2f, 80, 90},
    };
    for (const Case& shot : cases) {
        // The human stands at 360, so both starts are 160 away, one on either side and inside the
        // shooter's range of 200. A pattern that handles only one direction fails on one of them.
        for (const float x : {200.0f, 520.0f}) {
            SCOPED_TRACE(testing::Message() << "move " << static_cast<int>(shot.move) << " from " << x);
            // Each shot gets a new stage, so that units and damage from the case before cannot
            // count towards this one.
            startStage();
            hxGameObjectData record = shooter(shot.move);
            // Unable to walk, the shooter must hit from where it was placed, and the distance and
            // height of the case stay as given.
            record.moveSpeed = 0;
            record.skills[0].projectileFirstAngle = shot.firstAngle;
            record.skills[0].projectileFirstAngleMaintainTime = shot.holdTime;
            record.skills[0].damageRange = shot.splash;
            place(record, Faction::Zombie, x, shot.height);
            const hxDefaultObject* human = place("dummy", Faction::Human, 360);

            EXPECT_TRUE(runUntil([&] { return isHurt(human); }, 15));
            // The run stops in the frame of the first damage, so 90 also means that a shot with
            // splash does not hurt its target twice in that frame.
            EXPECT_EQ(human->getHealth(), 90);
        }
    }
}

// The expected gravity is that of a fall which ends just as the level flight reaches the aim
// point. With dx 2 and speed 10 the flight takes 0.2 seconds, and falling 100 in that time needs 2
// * 100 / 0.04 = 5000. Half a point away leaves 0.05 seconds and needs 80000. The sign of dx has
// no effect, since the time is squared.
TEST_F(SkillTest, ALevelDropFallsHarderTheNearerItsAimPoint) {
    hxProjectileData data = bullet(10);
    const struct {
        float dx;
        float gravity;
    } cases[] = {
        {2, 5000},
        {0.5f, 80000},
        {-0.25f, 320000},
        // Right above it: as if one point away.
        {0, 20000},
    };
    for (const auto& [dx, gravity] : cases) {
        SCOPED_TRACE(dx);
        EXPECT_EQ(hxGameObjectSkillRange::getGravityByTarget({100 + dx, 300}, {100, 200}, data), gravity);
    }
    // With a launch angle the shot is no longer a level drop, and the same points give no gravity
    // at all.
    data.firstAngle = -30;
    EXPECT_EQ(hxGameObjectSkillRange::getGravityByTarget({102, 300}, {100, 200}, data), 0);
}

TEST_F(SkillTest, HealerRestoresAShareOfAWoundedComradeAndStopsAtFullHealth) {
    const hxDefaultObject* healer = place(shooter(ProjectileMove::Homing, SkillKind::Heal), Faction::Zombie, 200);
    hxDefaultObject* patient = place("dummy", Faction::Zombie, 300);
    // The maximum is raised first, because 170 lies above the 100 that a dummy starts with.
    patient->setMaxHealth(200);
    patient->setHealth(170);

    ASSERT_TRUE(runUntil([&] { return patient->getHealth() != 170; }, 6));
    // A gain of 20 is a tenth of the patient's maximum of 200. A flat 10 would give 180, so the
    // heal must scale with the one who receives it.
    EXPECT_EQ(patient->getHealth(), 190);
    run(6);
    // Another full heal would reach 210, so this shows the cap. The healer must then drop its
    // target, or it would go on treating a healthy comrade.
    EXPECT_EQ(patient->getHealth(), 200);
    EXPECT_EQ(healer->getAiBase()->getTarget(), nullptr);
}

TEST_F(SkillTest, BombRunsIntoItsTargetAndGoesOff) {
    const hxDefaultObject* bomb = place(fighter(SkillKind::Bomb), Faction::Zombie, 200);
    const hxDefaultObject* human = place("dummy", Faction::Human, 300);

    // The bomb's own death is the signal to look, so the damage must have been dealt by the frame
    // in which the bomb dies.
    ASSERT_TRUE(runUntil([&] { return bomb->isDead(); }, 3));
    EXPECT_EQ(human->getHealth(), 90);
}

TEST_F(SkillTest, FastShotCannotJumpABodyAndLosesStrengthAsItPierces) {
    const hxDefaultObject* owner = place("dummy", Faction::Zombie, 150);
    const hxDefaultObject* first = place("dummy", Faction::Human, 250);
    const hxDefaultObject* second = place("dummy", Faction::Human, 350);
    const hxDefaultObject* third = place("dummy", Faction::Human, 550);
    // At this speed the shot covers 200 points in one frame: from 200 it would be at 400 after the
    // first, beyond the humans at 250 and 350. Testing only the end point of a step would miss
    // both.
    hxProjectileData data = bullet(200 / kFrame);
    // One pierce lets the shot go on after the first human and end in the second. The third, at
    // 550, stays whole although the aim point of 600 lies behind it.
    data.piercingCount = 1;

    hxProjectile::make(&map(), *owner, kHumans, at(200, 30), at(600, 30), data);
    run(1);
    EXPECT_EQ(first->getHealth(), 90);
    // The second hit takes 8 instead of 10: passing through a body costs the shot a fifth of its
    // strength.
    EXPECT_EQ(second->getHealth(), 92);
    EXPECT_EQ(third->getHealth(), 100);
}

TEST_F(SkillTest, HomingShotFiredInsideItsTargetHitsOnce) {
    const hxDefaultObject* owner = place("dummy", Faction::Zombie, 280);
    const hxDefaultObject* human = place("dummy", Faction::Human, 300);

    // The shot starts at the same x as its target, so there is hardly any direction to steer in.
    // The full second of running gives a wrong second hit time to show.
    hxProjectileActive::make(&map(), *owner, kHumans, at(300, 30), *human, bullet(100), true);
    run(1);
    EXPECT_EQ(human->getHealth(), 90);
}

TEST_F(SkillTest, HomingShotPassesBystandersAndFindsANewTarget) {
    const hxDefaultObject* owner = place("dummy", Faction::Zombie, 150);
    const hxDefaultObject* bystander = place("dummy", Faction::Human, 200);
    hxDefaultObject* target = place("dummy", Faction::Human, 400);
    const hxDefaultObject* next = place("dummy", Faction::Human, 450);

    const hxProjectile* shot =
        hxProjectileActive::make(&map(), *owner, kHumans, at(170, 30), *target, bullet(200), true);
    // At 340 the shot is past the bystander and still 60 short of its target, so it is certainly
    // in flight when the target dies. The next human is then 110 ahead and the bystander 140
    // behind. Do not read the pointer after this point, as the shot ends during the later run.
    ASSERT_TRUE(runUntil([&] { return shot->getPos().x > 340; }, 3));
    kill(target);
    run(3);
    EXPECT_FALSE(isHurt(bystander));
    EXPECT_EQ(next->getHealth(), 90);
}

TEST_F(SkillTest, HomingShotDoesNotCircleAWaypointForEver) {
    const hxDefaultObject* owner = place("dummy", Faction::Zombie, 150);
    const hxDefaultObject* human = place("dummy", Faction::Human, 300);
    hxProjectileData data = bullet(300);
    // The shots leave at a right angle to the line to the target and have to turn towards it,
    // which is when a homing shot may start to circle.
    data.firstAngle = -90;
    data.hit.damage = 1;

    for (int shot = 0; shot < 20; ++shot)
        hxProjectileActive::make(&map(), *owner, kHumans, at(200, 30), *human, data, true);
    run(6);
    // Twenty shots of one point each: any that was still circling after six seconds would leave
    // the health above 80.
    EXPECT_EQ(human->getHealth(), 80);
}

TEST_F(SkillTest, OnlyAShortTapOnTheBattlefieldStrikesAndOnlyHumansSuffer) {
    initAppSizeInfo();
    const hxDefaultObject* human = place("dummy", Faction::Human, 300);
    const hxDefaultObject* farHuman = place("dummy", Faction::Human, 400);
    const hxDefaultObject* zombie = place("dummy", Faction::Zombie, 310);
    hxTouchWeapon weapon;
    // Travel is how far the finger moves during the touch, which is what separates a tap from a
    // drag. The touch is aimed at the human in both parts of the test.
    const auto tap = [&](float travel) { touch(weapon, *human, travel); };

    // The two distances enclose the limit: 25 is a drag and 23 still a tap, both scaled to the
    // screen, which is why the size information is set up first.
    tap(25 * g_defaultScale.x);
    EXPECT_FALSE(isHurt(human));
    tap(23 * g_defaultScale.x);
    EXPECT_EQ(human->getHealth(), 90);
    // The far human is 100 away and out of reach. The zombie is only 10 away, nearer than many a
    // victim, so nothing but its faction spares it.
    EXPECT_FALSE(isHurt(farHuman) || isHurt(zombie));

    // Moving the map down by 200 takes the human's place on the screen below the field. The health
    // must then stay at the 90 left by the earlier tap.
    map().setPosition(map().getPosition() - platform::Vec2{0, 200});
    tap(0);
    EXPECT_EQ(human->getHealth(), 90) << "a tap under the battlefield belongs to the HUD";
}

TEST_F(SkillTest, AStunningTapUnderTheAttackBuffStunsAllThatItHitsButHurtsOnlyNpcs) {
    initAppSizeInfo();
    // Upgrades carry their value in the population column. The checks below allow for no luck, so
    // this value and the stun ratios have to make the stun certain.
    defineUnit(getMainUpgradeId(MainUpgrade::TapStunChance), {{"population", "1000"}});
    defineUnit("dummy", {{"stun_ratio", "100"}});
    defineUnit("watchtower", {{"object_type", "tower"}, {"stun_ratio", "100"}});
    startStage();
    player().remainBuffAttackSeconds = 60;
    const hxDefaultObject* human = place("dummy", Faction::Human, 300);
    const hxDefaultObject* tower = place("watchtower", Faction::Human, 330);
    const hxDefaultObject* zombie = place("dummy", Faction::Zombie, 310);

    hxTouchWeapon weapon;
    touch(weapon, *human);

    // The attack buff multiplies the tap's 10 by 2.5, which takes 25.
    EXPECT_EQ(human->getHealth(), 75);
    // The tower is hit as well, as its stun below proves, yet loses nothing: damage depends on the
    // unit type, the stun does not.
    EXPECT_EQ(tower->getHealth(), 100);
    EXPECT_NE(human->getGameComponent(hxDebuffStun::kName), nullptr);
    EXPECT_NE(tower->getGameComponent(hxDebuffStun::kName), nullptr);
    EXPECT_EQ(zombie->getGameComponent(hxDebuffStun::kName), nullptr);
}

TEST_F(SkillTest, AShooterInABunkerFiresFromItsSlotAtAnyRangeAndCannotBeFound) {
    hxGameObjectData bunkerRecord = record("zbuilding_27");
    bunkerRecord.skills[0].firePosX = 30;
    bunkerRecord.skills[0].firePosY = -30;
    const struct {
        float facing;
        float slotX;
    } cases[] = {{1, 226}, {-1, 174}};
    // Facing left mirrors the slot about the bunker's centre at 200: 226 becomes 174, so slot 2 is
    // 26 from the centre, 4 less than firePosX. A firePosY of -30 ends up 30 above the field line,
    // so that value counts downwards.
    for (const auto& [facing, slotX] : cases) {
        hxDefaultObject* bunker = place(bunkerRecord, Faction::Zombie, 200);
        bunker->setSeeDir({facing, 0});
        hxDefaultObject* gunner = place(shooter(ProjectileMove::Level), Faction::Zombie, 100);
        hxDefaultObject* farAway = place("dummy", Faction::Human, 600);
        const hxGameObjectSkill& gun = *gunner->getGameObjectSkill(0);
        // The target is 500 away and the range is 200. The check has to fail here for the later
        // success to mean that the bunker lifted the limit.
        ASSERT_FALSE(gun.isCanAttack(farAway));

        gunner->setInBunker(true, bunker, 2);
        EXPECT_EQ(gunner->getPos(), at(slotX, 30)) << facing;
        // The priority is three below the bunker's for slot 2, one more than the index, so slot 0
        // would still differ from the bunker itself.
        EXPECT_EQ(gunner->getDrawPriority(), bunker->getDrawPriority() - 3);
        EXPECT_TRUE(gun.isCanAttack(farAway));
        UnitList found;
        // The search is made for the humans over an area that spans the gunner's x, so it is being
        // in the bunker that hides the gunner, not its position.
        objects().findBasisObjects(hxFactionForSearch::enemiesOf(Faction::Human), {0, 0, 700, 2000}, found);
        EXPECT_THAT(found, testing::Not(testing::Contains(gunner)));

        // Leaving takes no bunker and has to undo what entering changed: the range limit returns
        // and the gunner can be damaged again.
        gunner->setInBunker(false, nullptr, 0);
        EXPECT_FALSE(gun.isCanAttack(farAway));
        EXPECT_TRUE(gunner->isReceiveDamage());
    }
}

TEST_F(SkillTest, AThrowingBlowTossesTheMovableAroundItsTargetAndHurtsThemOnLanding) {
    hxGameObjectData thrower = fighter(SkillKind::Melee);
    thrower.skills[0].throwValue = 1;
    thrower.skills[0].damageRange = 60;
    // Zero does not mean that nobody is hit: the target and its neighbour are both thrown by one
    // blow.
    thrower.skills[0].damageTargetCount = 0;
    thrower.aiType = "noop";  // Strikes only when told to.
    hxGameObjectData walker = record("dummy");
    // A plain dummy does not move, and the rooted row relies on that. Only units with a speed of
    // their own can be thrown.
    walker.moveSpeed = 60;

    // The blow lands at 300, 30 above the field line.
    hxDefaultObject* zombie = place(thrower, Faction::Zombie, 270);
    hxDefaultObject* target = place(walker, Faction::Human, 300);
    hxDefaultObject* boss = place(walker, Faction::Human, 310);
    boss->setBoss(true);
    hxDefaultObject* hidden = place(walker, Faction::Human, 320);
    hidden->setVisibleToEnemy(false);
    // Apart from the one out of range, the units that stay down stand within 20 of the blow, so
    // each is spared for the reason in its name. The neighbour is 30 along from the blow and the
    // distant one 60; with the 30 of height counted in, that makes about 42 and 67, on either side
    // of the range of 60.
    const struct {
        const char* what;
        const hxDefaultObject* unit;
        bool thrown;
    } cases[] = {
        {"target", target, true},
        {"neighbour", place(walker, Faction::Human, 330), true},
        {"out of range", place(walker, Faction::Human, 360), false},
        {"rooted", place("dummy", Faction::Human, 290), false},
        {"boss", boss, false},
        {"hidden", hidden, false},
        {"comrade", place(walker, Faction::Zombie, 305), false},
    };
    // The fly component is there only while a unit is in the air, so its absence later on serves
    // as the sign of landing.
    const auto isThrown = [](const hxDefaultObject* unit) { return unit->isExistGameComponent(hxFlyComponent::kName); };

    // The blow is struck directly and no frame runs before the checks. The throw must therefore
    // begin at once, while the health is still 100 because the damage waits for the landing.
    zombie->getGameObjectSkill(0)->attackTarget(target);
    for (const auto& [what, unit, thrown] : cases) {
        EXPECT_EQ(isThrown(unit), thrown) << what;
        EXPECT_EQ(unit->getHealth(), 100) << what;
    }
    ASSERT_TRUE(runUntil(
        [&] { return std::ranges::none_of(cases, [&](const auto& test) { return isThrown(test.unit); }); }, 5));
    // The target is pushed away from the zombie at 270, from 300 to beyond 330.
    EXPECT_GT(target->getPos().x, 330);
    for (const auto& [what, unit, thrown] : cases) {
        EXPECT_EQ(unit->getHealth(), thrown ? 90 : 100) << what;
    }
}

}  // namespace
