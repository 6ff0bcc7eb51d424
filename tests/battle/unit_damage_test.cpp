/*
 * Sends blows and heals at placed units and follows what comes of them: the reported damage, the
 * health bar, splash, capture, infection, death and its aftermath, stage rewards, upgrades,
 * berserk and shields. Most tests build a record with blow, adjust a field or two, and pass it to
 * hit, which returns the result while the unit keeps the effects. A dummy has 100 health and is 40
 * wide, and the expected numbers rest on that. Tests about what follows a death also let time
 * pass, since removal and rising again happen in later frames.
 */
#include <limits>

#include "battle/skills/damage_data.h"
#include "engine/sprites/gx_sprite.h"
#include "platform/widgets/progress_timer.h"
#include "support/battle_test.h"

using namespace platform;
using testing::ElementsAre;

namespace {

class UnitDamageTest : public BattleTest {
protected:
    // The attacker may be left out, in which case no unit's power or upgrade enters the sum.
    static hxDamageResult hit(hxDefaultObject* target, const hxDamageData& data, hxDefaultObject* attacker = nullptr) {
        hxDamageResult result;
        target->setDamageAndGetDamageResult(attacker, data, result);
        return result;
    }
    // Everything but the damage keeps its default, so a test states only the fields it is about.
    static hxDamageData blow(long long damage) {
        hxDamageData data;
        data.damage = damage;
        return data;
    }
    // The percentage that the unit's bar shows, or -1 while it is hidden.
    static float shownHealth(const hxDefaultObject* unit) {
        // The bar sits two levels down, inside a child of the unit. That child is what gets
        // hidden, so its visibility is asked for and not the bar's.
        for (const Node* child : unit->getChildren()) {
            for (const Node* part : child->getChildren()) {
                const auto* bar = dynamic_cast<const ProgressTimer*>(part);
                if (bar && child->isVisible()) return bar->getPercentage();
            }
        }
        return -1;
    }
};

TEST_F(UnitDamageTest, AHitIsShapedByItsRecord) {
    constexpr long long kMost = std::numeric_limits<long long>::max();
    // The ratio is applied and cut before the critical: 1 * 0.9 becomes 0, and the critical has
    // nothing to raise. A critical on 11 gives 16.5, cut to 16. Fire adds its debuff value, 10 +
    // 5. The heal of 80 stops at the full 100, and the last product stays at the largest 64-bit
    // value instead of wrapping to a negative one, which would heal.
    const struct {
        const char* what;
        hxDamageData data;
        // What the result reports; a heal is negative and is not cut to what the target could
        // take.
        long long damage;
        // Counted from the 50 that the target is set to before the hit.
        float healthLeft;
    } cases[] = {
        {"plain", blow(10), 10, 40},
        {"below one", {.damage = 1, .sourcePos{}, .hitPos{}, .criticalProbability = 100, .damageRatio = 0.9f}, 0, 50},
        {"critical", {.damage = 11, .sourcePos{}, .hitPos{}, .criticalProbability = 100}, 16, 34},
        {"heal", {.damage = 80, .sourcePos{}, .hitPos{}, .damageType = DamageType::Heal}, -80, 100},
        {"fire",
         {.damage = 10,
          .sourcePos{},
          .hitPos{},
          .damageType = DamageType::Fire,
          .alwaysDebuff = true,
          .debuffValue = 5},
         15,
         35},
        {"beyond 64 bits", {.damage = kMost, .sourcePos{}, .hitPos{}, .damageRatio = 4}, kMost, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        hxDefaultObject* target = place("dummy", Faction::Human, 300);
        // Half health leaves room for the heal to show as well as the blows.
        target->setHealth(50);
        EXPECT_EQ(hit(target, test.data).damage, test.damage);
        EXPECT_EQ(target->getHealth(), test.healthLeft);
        EXPECT_EQ(target->isDead(), test.healthLeft == 0);
    }
}

TEST_F(UnitDamageTest, OnlyZombiesHitWithTheDamageUpgrade) {
    // The record's 200 doubles what zombies deal.
    defineUnit(getMainUpgradeId(MainUpgrade::ZombieDamage), {{"population", "200"}});
    hxDefaultObject* zombie = place("dummy", Faction::Zombie, 200);
    hxDefaultObject* human = place("dummy", Faction::Human, 300);
    zombie->setMainPowerRatio(1.5f);

    // 3 * 1.5 = 4.5 is cut to 4 and doubled to 8; cutting only at the end would give 9.
    EXPECT_EQ(hit(human, blow(3), zombie).damage, 8);  // 4.5 is cut before it is doubled.
    EXPECT_EQ(hit(zombie, blow(3), human).damage, 3);
}

TEST_F(UnitDamageTest, DefenceStopsBlowsButNotHeals) {
    hxDefaultObject* target = place("dummy", Faction::Human, 300);
    target->setHealth(50);
    target->setDefenseProbability(100);
    hxDamageData data = blow(10);
    EXPECT_EQ(hit(target, data).damage, 0);
    // A blow that is stopped does not bring out the bar, although the target stands at half
    // health.
    EXPECT_EQ(shownHealth(target), -1);

    // The same record with only its type changed passes the full defence: 50 + 10.
    data.damageType = DamageType::Heal;
    hit(target, data);
    EXPECT_EQ(target->getHealth(), 60);
}

TEST_F(UnitDamageTest, TheBarShowsFromTheFirstWoundToTheLast) {
    hxDefaultObject* target = place("dummy", Faction::Human, 300);
    EXPECT_EQ(shownHealth(target), -1);
    hit(target, blow(25));
    // 25 of 100 is gone, so the bar appears at 75; the next blow takes exactly the rest, and the
    // bar hides with the death.
    EXPECT_EQ(shownHealth(target), 75);
    hit(target, blow(75));
    EXPECT_EQ(shownHealth(target), -1);
}

TEST_F(UnitDamageTest, AUnitWithoutHealthLivesThroughAHealAndShowsAnEmptyBar) {
    defineUnit("hollow", {{"health", "0"}});
    hxDefaultObject* hollow = place("hollow", Faction::Human, 300);
    hxDamageData data = blow(50);
    data.damageType = DamageType::Heal;
    // The heal is capped at a maximum of 0, so health stays 0. That must not be taken for a death,
    // since no blow brought it there.
    hit(hollow, data);
    EXPECT_FALSE(hollow->isDead());
    EXPECT_EQ(hollow->getHealth(), 0);
    // Its share of its health is 0 / 0, which is no reason to hide the bar.
    EXPECT_EQ(shownHealth(hollow), 0);
}

TEST_F(UnitDamageTest, SplashHitsTheTargetAndThenTheNearest) {
    hxDefaultObject* target = place("dummy", Faction::Human, 500);
    place("dummy", Faction::Human, 330);
    hxDefaultObject* second = place("dummy", Faction::Human, 320);
    hxDefaultObject* nearest = place("dummy", Faction::Human, 295);
    place("dummy", Faction::Zombie, 300);

    hxDamageData data = blow(10);
    // The blast is centred on 300, apart from the main target at 500, which is hit although it
    // lies far outside the range of 50.
    data.hitPos = {300, getFieldPosInMap()};
    DamageResults results;
    // Besides the target, two more may be hit. The humans at 295, 320 and 330 are 5, 20 and 30
    // away, so the last is left out although it is in range. The zombie at 300 is nearest of all
    // but fails the filter.
    hxDefaultObject::sendDamageToTarget(target, data, 50, 2, nullptr, hxFactionForSearch::enemiesOf(Faction::Zombie),
                                        nullptr, results, true);
    // The order matters here: the target comes first, then the others by distance, not by the
    // order in which they were placed.
    UnitList victims;
    for (const hxSendDamageResult& sent : results) {
        victims.push_back(sent.target);
        EXPECT_EQ(sent.target->getHealth(), 90);
    }
    EXPECT_THAT(victims, ElementsAre(target, nearest, second));
}

TEST_F(UnitDamageTest, ACaptiveChangesSidesAndCountsOnNeither) {
    hxDefaultObject* zombie = place("dummy", Faction::Zombie, 200);
    hxDefaultObject* human = place("dummy", Faction::Human, 300);
    // A catch defence of 100 cancels the catch chance of 100 below, so this unit stays on its
    // side.
    defineUnit("stubborn", {{"catch_defense", "100"}});
    hxDefaultObject* stubborn = place("stubborn", Faction::Human, 400);

    hxDamageData data = blow(1);
    data.catchProbability = 100;
    hit(human, data, zombie);
    hit(stubborn, data, zombie);

    // The captive is listed among the zombies' fighters, after the one already there.
    EXPECT_THAT(fighters(Faction::Zombie), ElementsAre(zombie, human));
    EXPECT_THAT(fighters(Faction::Human), ElementsAre(stubborn));
    // Only the original zombie is counted; the captive has left the humans' count without joining
    // this one.
    EXPECT_EQ(objects().getFactionNpcPopulation(Faction::Zombie), 1);
    EXPECT_EQ(objects().getFactionNpcPopulation(Faction::Human), 1);
}

TEST_F(UnitDamageTest, TheInfectedRiseForTheOtherSideWithTheirRank) {
    defineUnit("host", {{"infection_to", "dummy"}});
    hxDefaultObject* zombie = place("dummy", Faction::Zombie, 200);
    // Grade 2 and level 7 differ from one another, so a mix-up of the two would show in the checks
    // below.
    hxDefaultObject* host = stage().createNpc(record("host"), 2, 7, Faction::Human, {300, kOnFieldLine}, false);
    hxDamageData data = blow(100);
    // Both chances are certain and the blow is deadly. Infection wins: the corpse stays human
    // instead of being captured.
    data.infectionProbability = data.catchProbability = 100;
    hit(host, data, zombie);
    EXPECT_EQ(host->getFaction(), Faction::Human);

    // The new unit does not rise at the moment of the hit but while the stage runs on.
    run(1);
    const UnitList zombies = fighters(Faction::Zombie);
    // Stops the test here if nobody rose, because the lines below index the second entry.
    ASSERT_EQ(zombies.size(), 2u);
    EXPECT_EQ(zombies[1]->getGrade(), 2);
    EXPECT_EQ(zombies[1]->getLevel(), 7);
    EXPECT_EQ(zombies[1]->getPos().x, 300);
    // Like a captive, the risen unit fights for the zombies without adding to their population.
    EXPECT_EQ(objects().getFactionNpcPopulation(Faction::Zombie), 1);
}

TEST_F(UnitDamageTest, OpposingBombsExplodeOnceEach) {
    defineUnit("bomb", {{"skill_type", "bomb"}, {"damage", "100"}, {"damage_range", "80"}});
    // With 1000 health the giants outlive several blasts, so what they lost tells how many there
    // were.
    defineUnit("giant", {{"health", "1000"}});
    hxDefaultObject* ours = place("bomb", Faction::Zombie, 300);
    hxDefaultObject* theirs = place("bomb", Faction::Human, 320);
    hxDefaultObject* ourGiant = place("giant", Faction::Zombie, 280);
    hxDefaultObject* theirGiant = place("giant", Faction::Human, 340);

    // The blow kills our bomb, whose blast reaches their bomb and their giant. Their bomb then
    // goes off and reaches our giant, 40 away. It also covers our bomb, which is already dead and
    // must not explode again: a second blast would leave their giant at 800.
    hit(ours, blow(100));
    EXPECT_TRUE(ours->isDead() && theirs->isDead());
    EXPECT_EQ(ourGiant->getHealth(), 900);
    EXPECT_EQ(theirGiant->getHealth(), 900);
}

TEST_F(UnitDamageTest, ACorpseCountsUntilItsAnimationEndsAndRuinsStay) {
    defineUnit("hut", {{"object_type", "building"}});
    const Weak<hxDefaultObject> human = place("dummy", Faction::Human, 300);
    const Weak<hxDefaultObject> hut = place("hut", Faction::Human, 400);
    const Weak<hxDefaultObject> stuck = place("dummy", Faction::Human, 500);
    for (const auto& unit : {human, hut, stuck}) {
        kill(unit.get());
    }
    // With its animation stopped, this corpse never reaches the end of it and can go only when its
    // time runs out.
    stuck->getSprite()->setAnimationRatio(0);

    run(0.2f);
    // The two dummies still count as corpses; the building does not.
    EXPECT_EQ(objects().getFactionNpcPopulation(Faction::Human), 2);
    // At 4.7 s the corpse with a running animation has gone, while the stuck one waits for the
    // time limit, which passes before 5.2 s.
    run(4.5f);
    EXPECT_FALSE(human);
    EXPECT_TRUE(stuck);
    run(0.5f);
    EXPECT_FALSE(stuck);
    EXPECT_TRUE(hut);
    EXPECT_EQ(objects().getFactionNpcPopulation(Faction::Human), 0);
}

TEST_F(UnitDamageTest, ADeathThatEndsJustAsItsTimeRunsOutEndsTwiceButRisesOnce) {
    defineUnit("mourned", {{"dead_tomb", "effect_5"}, {"infection_to", "dummy"}});
    // Counts the tomb sprites placed directly on the map, one for each time the death was brought
    // to its end.
    const auto tombs = [] {
        return std::ranges::count_if(map().getChildren(), [](const Node* child) {
            const auto* sprite = dynamic_cast<const hxGxSprite*>(child);
            return sprite && sprite->getSpriteName() == "effect_5";
        });
    };
    hxDefaultObject* zombie = place("dummy", Faction::Zombie, 200);
    hxDefaultObject* corpse = place("mourned", Faction::Human, 300);
    hxDamageData data = blow(100);
    data.infectionProbability = 100;
    hit(corpse, data, zombie);
    corpse->getSprite()->setAnimationRatio(0);
    // One long frame just short of the limit; with the animation held, neither way of ending has
    // come about.
    step(1, 4.99f);
    EXPECT_EQ(tombs(), 0);

    // Its animation ends between two frames, and the second takes it past the longest death.
    corpse->getSprite()->setAnimationRatio(1);
    // Updating the sprite alone finishes the animation without moving the unit's own clock, so
    // both ends fall into the next frame, at 5.01 s.
    corpse->getSprite()->update(1);
    step(1, 0.02f);
    EXPECT_EQ(tombs(), 2);
    step();
    // The first zombie and one risen unit: a second end leaves a second tomb but must not raise a
    // second body.
    EXPECT_EQ(fighters(Faction::Zombie).size(), 2u);
}

TEST_F(UnitDamageTest, TheHumanBaseDropsTheRewardAndTakesItsSideAlong) {
    stageData.reward = {Asset::Soul, 100};
    startStage();
    // This human dies along with its base, and dropping no souls keeps the gain at exactly the
    // reward of 100.
    defineUnit("soulless", {{"drop_soul", "0"}});
    hxDefaultObject* zombie = place("dummy", Faction::Zombie, 200);
    hxDefaultObject* human = place("soulless", Faction::Human, 300);
    // The save may already hold souls, so the gain is measured as a difference.
    const long long before = hxSave::getInstance()->getAsset(Asset::Soul);

    kill(stage().getBase(Faction::Human));
    EXPECT_EQ(hxSave::getInstance()->getAsset(Asset::Soul) - before, 100);
    EXPECT_EQ(player().gamePlayStatistics.total_soulGainByBattle, 100);
    EXPECT_TRUE(human->isDead() && human->isForcedDeath());
    EXPECT_FALSE(zombie->isDead());
}

TEST_F(UnitDamageTest, TheBaseRewardStopsAtAFullWallet) {
    constexpr long long kFull = std::numeric_limits<long long>::max();
    stageData.reward = {Asset::Soul, 100};
    startStage();
    hxSave& save = *hxSave::getInstance();
    // Leaves the wallet one short of full, whatever it held before. Adding 100 would overflow, so
    // the balance has to stop at the maximum.
    save.addAsset(hxGameResourceData(Asset::Soul, kFull - 1 - save.getAsset(Asset::Soul)));

    kill(stage().getBase(Faction::Human));
    EXPECT_EQ(save.getAsset(Asset::Soul), kFull);
}

TEST_F(UnitDamageTest, AnUpgradeReachesItsKindAndLeavesTheWounds) {
    const std::string first = getUserZombieIdByIndex(0);
    const std::string second = getUserZombieIdByIndex(1);
    defineUnit(first, {});
    defineUnit(second, {});
    hxDefaultObject* upgraded = place(first, Faction::Zombie, 200);
    hxDefaultObject* other = place(second, Faction::Zombie, 220);
    hit(upgraded, blow(30));
    // Both kinds get the new grade, but units already on the field take it up only when the
    // message reaches their kind.
    player().zombieUpgradeData[0].setGrade(3);
    player().zombieUpgradeData[1].setGrade(3);

    hxDefaultObject::sendExistZombieToUpgradedMessage(0);
    EXPECT_GT(upgraded->getMaxHealth(), 200);
    EXPECT_GT(upgraded->getDamage(0), 20);
    // 100 - 30 = 70 stays as it was: the larger maximum neither refills nor scales the current
    // health.
    EXPECT_EQ(upgraded->getHealth(), 70);
    EXPECT_EQ(other->getMaxHealth(), 100);

    // An index of -1 is not limited to one kind, so the second now gets its upgrade too.
    hxDefaultObject::sendExistZombieToUpgradedMessage(-1);
    EXPECT_GT(other->getMaxHealth(), 200);
}

TEST_F(UnitDamageTest, ABerserkerFellsEveryEnemyWithinReachHiddenOrNot) {
    // A human, so that the far reach does not take in the humans' base and end the stage.
    hxDefaultObject* berserker = place("dummy", Faction::Human, 400);
    // Bodies reach 20 to either side of their position. This one's near edge is 170 from the
    // berserker and the next one's 205; the two placed ahead mirror those distances, so the normal
    // reach is tested on both sides of its limit.
    const hxDefaultObject* behind = place("dummy", Faction::Zombie, 210);
    const hxDefaultObject* justBehind = place("dummy", Faction::Zombie, 175);
    hxDefaultObject* aboveAhead = place("dummy", Faction::Zombie, 590, 300);
    // Hidden and high above the line, to show that neither spares it.
    aboveAhead->setVisibleToEnemy(false);
    const hxDefaultObject* justAhead = place("dummy", Faction::Zombie, 625);
    const hxDefaultObject* comrade = place("dummy", Faction::Human, 420);
    // An ordinary frame first, so that the deaths below can only come from the berserk state.
    step();
    EXPECT_FALSE(behind->isDead());

    // Bodies that reach into the strip count.
    berserker->setBerserk(true);
    step();
    EXPECT_TRUE(behind->isDead());
    EXPECT_TRUE(aboveAhead->isDead());
    EXPECT_FALSE(justBehind->isDead());
    EXPECT_FALSE(justAhead->isDead());
    EXPECT_FALSE(comrade->isDead());
    EXPECT_FALSE(berserker->isDead());

    // The far reach goes further ahead only.
    berserker->killFrontEnemiesForBerserk(true);
    EXPECT_TRUE(justAhead->isDead());
    EXPECT_FALSE(justBehind->isDead());
}

TEST_F(UnitDamageTest, AShieldsMarkerShrinksWithEachTapAndTheLastTapBreaksIt) {
    // The marker is told from the unit's other children by its drawing order of 100.
    const auto markerOf = [](const hxDefaultObject* unit) -> const Node* {
        for (const Node* child : unit->getChildren()) {
            if (child->getLocalZOrder() == 100) return child;
        }
        return nullptr;
    };
    // The marker is an animation, which hands its scale on to its frames.
    const auto scaleOf = [](const Node* marker) { return marker->getChildren().at(0)->getScale(); };
    // The figure is 40 wide and 60 high.
    constexpr float kFullScale = 40.0f / 66.0f;
    // One tap takes 0.9 / 3 = 0.3 off the full scale when three are needed, and 0.8 / 4 = 0.2 when
    // four are, leaving about 0.424 and 0.485.
    const struct {
        int touchCount;
        float scaleAfterOneTap;
    } cases[] = {{3, kFullScale * (1 - 0.9f / 3)}, {4, kFullScale * (1 - 0.8f / 4)}};
    for (const auto& [touchCount, scaleAfterOneTap] : cases) {
        hxGameObjectData shield = record("dummy");
        shield.aiType = "normal";
        shield.touchKind = "shield_break";
        shield.touchCount = touchCount;
        hxDefaultObject* unit = place(shield, Faction::Human, 300);
        const Node* marker = markerOf(unit);
        ASSERT_NE(marker, nullptr);
        EXPECT_FLOAT_EQ(scaleOf(marker), kFullScale);
        // Its place is at the top of the figure, 60 up.
        EXPECT_EQ(marker->getPosition(), (Vec2{0, 60}));

        unit->setMessage(hxMessage(COMMAND_TOUCH_ME));
        EXPECT_NEAR(scaleOf(marker), scaleAfterOneTap, 1e-5f) << touchCount;
        // Gives the taps from the second to the last but one: a single tap for three, two taps for
        // four.
        for (int tap = 2; tap < touchCount; ++tap)
            unit->setMessage(hxMessage(COMMAND_TOUCH_ME));
        EXPECT_TRUE(marker->isVisible());
        EXPECT_FALSE(unit->isDead());

        unit->setMessage(hxMessage(COMMAND_TOUCH_ME));
        EXPECT_TRUE(unit->isDead()) << touchCount;
        // No frame has run since the death, so the unit still holds the marker and it can be read.
        EXPECT_FALSE(marker->isVisible());
    }
}

}  // namespace
