/*
 * Runs three effects as actions on nodes of a test scene: the foundation burst, the gravity move
 * and the scale-up sprite. Each test starts an effect, advances the scene with step and looks at
 * what is left in the tree.
 */
#include "engine/sprites/effects.h"

#include "engine/node_tree.h"
#include "engine/sprites/gravity_move.h"
#include "platform/actions/actions.h"
#include "progress/save.h"
#include "sprite_fixture.h"

using namespace platform;

namespace {

class Effects : public SpriteFixture {
protected:
    // The count is global and would carry over into the next test, even after an assertion that
    // ended this one early.
    ~Effects() override { g_foundationEffectSize = 0; }

    hxSave m_save;
};

TEST_F(Effects, ABurstStopsAtTheLimitAndCountsItselfOff) {
    // Starting at 98, the two bursts together get only three sprites in before the limit stops
    // them.
    g_foundationEffectSize = 98;
    makeFoundationEffect(&scene(), 0, "a", {100, 100}, 10, 5, 32, -8);
    makeFoundationEffect(&scene(), 0, "a", {100, 100}, 10, 5, 32, -8);
    ASSERT_EQ(scene().getChildren().size(), 3u);
    for (const Node* sprite : scene().getChildren()) {
        EXPECT_LE(sprite->getPosition().distanceTo({100, 100}), 10);
    }

    step(45);
    for (const Node* sprite : scene().getChildren()) {
        EXPECT_GT(sprite->getPositionY(), 130);
        EXPECT_NEAR(sprite->getOpacity(), 127, 12);
    }
    step(17);
    EXPECT_TRUE(scene().getChildren().empty());
    // Each sprite takes off only itself, so the count returns to 98 and not to zero.
    EXPECT_EQ(g_foundationEffectSize, 98);
}

TEST_F(Effects, GravityActsByProgressAndPausesWithItsTree) {
    Node* node = add(*add(scene()));
    node->runAction(hxGravityMove::create(4, {8, 0}, -16));
    step(1, 1);
    pauseRecursive(&scene());
    step(1, 1);
    // The paused step adds nothing. With a length of 4, progress is 1/4 after the first step, so x
    // gains 8 * 1/4 = 2; the next running step adds 8 * 2/4 = 4 and ends at 6.
    EXPECT_EQ(node->getPosition(), (Vec2{2, 0}));
    resumeRecursive(&scene());
    step(1, 1);
    EXPECT_EQ(node->getPosition(), (Vec2{6, -2}));
}

TEST_F(Effects, TheScaleUpEffectRunsItsLastActionAfterLeaving) {
    bool ended = false;
    showScaleUpEffect(&scene(), "a", 0, act::call([&ended] { ended = true; }));
    step(2, 1);
    EXPECT_FALSE(ended);
    step(1, 1);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(scene().getChildren().empty());
}

}  // namespace
