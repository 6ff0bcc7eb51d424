/*
 * Exercises the node tree, its updates and actions, scene changes, the main queue and frame
 * pacing. The fixture's tests put nodes under the running scene and drive frames by hand with
 * step, which takes a number of frames and the seconds in each. Callbacks append a letter to a
 * shared trace, so one string comparison shows what ran, how often and in which order, while weak
 * handles show when a node is really gone.
 */
#include <gmock/gmock.h>

#include "platform/actions/actions.h"
#include "platform/app/frame_pacer.h"
#include "platform/base/clock.h"
#include "platform/base/main_queue.h"
#include "platform/scene/director.h"
#include "support/scene_test.h"

using namespace platform;
using testing::ElementsAre;

namespace {

/// A node whose update and destructor do what the test says.
struct Probe : Node {
    // Runs before the probe's own members and its Node base are torn down, so onDestroy may still
    // use the node.
    ~Probe() override {
        if (onDestroy) onDestroy();
    }
    // Calling an empty std::function throws, so onUpdate has to be set before updates are
    // scheduled, as addTicking does.
    void update(float dt) override { onUpdate(dt); }

    std::function<void(float)> onUpdate;
    std::function<void()> onDestroy;
};

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01);
    EXPECT_NEAR(actual.y, expected.y, 0.01);
}

class SceneTree : public SceneTest {
protected:
    Probe* addTicking(char name) {
        auto* probe = add<Probe>(scene());
        probe->onUpdate = [this, name](float) { trace += name; };
        probe->scheduleUpdate();
        return probe;
    }
    Action* note(char name) {
        return act::call([this, name] { trace += name; });
    }

    std::string trace;
};

TEST_F(SceneTree, AnUnownedNodeLastsAFrameAndARemovedOneGoesAtOnce) {
    const Weak<Node> unowned = create<Node>();
    auto* child = add<Probe>(scene());
    const Weak<Node> handle = child;
    // The child outlives this frame because the scene owns it; nothing owns the other node.
    step();
    EXPECT_FALSE(unowned);

    // When the destructor runs, the parent link is already cut and weak handles already read
    // empty. Removing the node once more must do nothing, or the trace would hold a second x.
    child->onDestroy = [&] {
        EXPECT_EQ(child->getParent(), nullptr);
        EXPECT_FALSE(handle);
        child->removeFromParent();
        trace += 'x';
    };
    child->removeFromParent();
    EXPECT_EQ(trace, "x");
}

TEST_F(SceneTree, ADyingChildMayRemoveItsSiblings) {
    Node* parent = add(scene());
    const Weak<Node> before = add(*parent);
    auto* child = add<Probe>(*parent);
    const Weak<Node> after = add(*parent);
    step();
    // Children die in order: the earlier sibling is gone by now, while the later one is still
    // there and is taken out of a list that is itself being cleared.
    child->onDestroy = [&] {
        EXPECT_FALSE(before);
        after->removeFromParent();
    };
    parent->removeFromParent();
    EXPECT_FALSE(after);
}

TEST_F(SceneTree, ChildrenSortByWholeZAndThenByArrival) {
    Node* a = add(scene());
    Node* b = add(scene());
    Node* c = add(scene());
    // As floats these two values would be equal, so the order b, a holds only if z is compared as
    // an integer.
    a->setLocalZOrder(1'000'000'000);
    b->setLocalZOrder(999'999'999);
    EXPECT_THAT(scene().getChildren(), ElementsAre(c, b, a));
    c->setLocalZOrder(1'000'000'000);
    EXPECT_THAT(scene().getChildren(), ElementsAre(b, a, c));
}

TEST_F(SceneTree, ChildrenArePlacedFromTheCornerOfTheParentsBox) {
    Node* parent = add(scene());
    parent->setContentSize({100, 50});
    parent->setAnchorPoint(kAnchorCentre);
    parent->setPosition(200, 200);
    parent->setScale(2);
    Node* child = add(*parent);
    child->setPosition(10, 0);
    // The parent's corner lies at 200 - 50 * 2 = 100 and 200 - 25 * 2 = 150; the child's 10 is
    // doubled, which gives 120, 150.
    expectNear(child->convertToWorldSpace({}), {120, 150});
    EXPECT_EQ(parent->getBoundingBox(), (Rect{100, 150, 200, 100}));

    // Rotation is clockwise about the anchor: the child's offset (-80, -50) from (200, 200)
    // becomes (-50, 80).
    parent->setRotation(90);
    expectNear(child->convertToWorldSpace({}), {150, 280});
    expectNear(child->convertToNodeSpace({150, 280}), {});

    auto* layer = add<Layer>(scene());
    layer->setPosition(10, 20);
    expectNear(layer->convertToWorldSpace({}), {10, 20});
    // A layer is positioned by its corner but scaled about its centre, (320, 480): 10 + 320 / 2 =
    // 170 and 20 + 480 / 2 = 260.
    layer->setScale(0.5f);
    expectNear(layer->convertToWorldSpace({}), {170, 260});
}

TEST_F(SceneTree, UpdatesKeepTheirOrderWhileNodesComeAndGo) {
    Probe* first = addTicking('a');
    const Weak<Node> doomed = addTicking('b');
    // Scheduling twice must still give one call a frame.
    addTicking('c')->scheduleUpdate();
    step();

    const Weak<Node> handle = first;
    // After the first "abc", b is removed before its turn and d joins at the end within the same
    // frame, so both frames add "cd".
    first->onUpdate = [&](float) {
        doomed->removeFromParent();
        addTicking('d');
        first->removeFromParent();
    };
    step(2);
    EXPECT_EQ(trace, "abccdcd");
    EXPECT_FALSE(handle);
}

TEST_F(SceneTree, TimePassesOnlyForUnpausedNodesOfTheRunningScene) {
    const Retained<Node> node = create<Node>();
    std::vector<float> calls;
    node->schedule([&](float dt) { calls.push_back(dt); }, 1);
    node->runAction(act::moveBy(8, {8, 0}));
    Node* child = add(*node);
    child->runAction(act::moveBy(8, {8, 0}));
    // One second passes while the node is outside the scene, and none of it may count.
    step(4, 0.25f);

    scene().addChild(node.get());
    node->setVisible(false);
    Director::get().scheduler().setTimeScale(2);
    // Four frames of 0.25 s at double speed make 2 s: two calls of the timer and 2 units of
    // movement, although the node is hidden.
    step(4, 0.25f);
    // Pausing does not reach the child, which moves on from 2 to 4.
    node->pause();
    step(4, 0.25f);
    EXPECT_THAT(calls, ElementsAre(1, 1));
    EXPECT_EQ(node->getPositionX(), 2);
    EXPECT_EQ(child->getPositionX(), 4);
}

TEST_F(SceneTree, AReplacedSceneOutlivesTheRequestButGetsNoFurtherFrame) {
    const Weak<Node> old = &scene();
    addTicking('a');
    // Queued work runs before the frame's updates, so the old scene is replaced before its probe
    // can tick.
    MainQueue::post([&] {
        Director::get().replaceScene(create<Scene>());
        EXPECT_TRUE(old);
    });
    step();
    EXPECT_EQ(trace, "");
    EXPECT_FALSE(old);

    const Weak<Node> fading = &scene();
    addTicking('b');
    // With a transition of 1 s the old scene is still alive at 0.4 s and gone by 0.6 s, and gets
    // no update meanwhile.
    Director::get().replaceScene(create<Scene>(), 1);
    step(1, 0.4f);
    EXPECT_TRUE(fading);
    step(1, 0.2f);
    EXPECT_FALSE(fading);
    EXPECT_EQ(trace, "");
}

TEST_F(SceneTree, ALongFrameSkipsNoPartOfASequence) {
    Node* node = add(scene());
    const Weak<Node> handle = node;
    node->runAction(act::sequence({note('a'), act::moveTo(1, {10, 0}), act::delay(0), act::repeat(note('b'), 2),
                                   act::together({act::fadeOut(1), act::easeIn(act::moveBy(2, {0, 16}), 2)}), note('c'),
                                   act::removeSelf()}));
    // Of the 2 s, moveTo uses one and the rest flows on into the group: the fade ends, and the
    // eased move is half way, at 0.5 squared * 16 = 4.
    step(1, 2);
    EXPECT_EQ(trace, "abb");
    EXPECT_EQ(node->getPosition(), (Vec2{10, 4}));
    EXPECT_EQ(node->getOpacity(), 0);
    step(1, 50);
    EXPECT_EQ(trace, "abbc");
    EXPECT_FALSE(handle);
}

TEST_F(SceneTree, AReversedActionUndoesItsOriginal) {
    Node* node = add(scene());
    Action* there = act::sequence({act::moveBy(1, {5, 0}), act::rotateBy(1, 400)});
    node->runAction(act::sequence({there, there->reverse()}));
    // The reverse undoes the last part first, so after 3 s the rotation is back at 0 while x is
    // still 5.
    step(3, 1);
    EXPECT_EQ(node->getPositionX(), 5);
    EXPECT_EQ(node->getRotation(), 0);
    step(1, 1);
    EXPECT_EQ(node->getPositionX(), 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(SceneTree, RepeatForeverStepsOnceAFrameUntilItsOwnCallbackStopsIt) {
    Node* node = add(scene());
    node->runAction(act::repeatForever(act::call([&] {
        trace += 'a';
        if (trace.size() == 3) node->stopAllActions();
    })));
    // An instant action uses up no time, so repeating it until the 10 s were spent would never
    // end; it runs once a frame instead.
    step(2, 10);
    EXPECT_EQ(trace, "aa");
    step(5);
    EXPECT_EQ(trace, "aaa");
}

// The walk over the actions reads some nodes ahead of their turn; those may be gone by then.
TEST_F(SceneTree, AnActionMayEndTheNodesWhoseTurnComesNext) {
    Node* parent = add(scene());
    std::vector<Weak<Node>> later;
    Node* first = add(*parent);
    first->runAction(act::repeatForever(act::call([&] {
        trace += 'a';
        // The action repeats every frame, so from the second frame on these handles are empty and
        // need the check.
        for (std::size_t i = 0; i < later.size(); i += 2)
            if (later[i]) later[i]->removeFromParent();
        // Stops nodes 1, 5, ... 37, which is ten of the twenty odd ones; the other ten go on
        // adding their b.
        for (std::size_t i = 1; i < later.size(); i += 4)
            later[i]->stopAllActions();
    })));
    for (int i = 0; i < 40; ++i) {
        Node* node = add(*parent);
        node->runAction(act::repeatForever(note('b')));
        // Only even nodes get this one, and they are removed before their turn, so no c may show
        // up.
        if (i % 2 == 0) node->runAction(note('c'));
        later.emplace_back(node);
    }
    step();
    EXPECT_EQ(trace, "a" + std::string(10, 'b'));
    step();
    EXPECT_EQ(trace, "a" + std::string(10, 'b') + "a" + std::string(10, 'b'));
}

TEST_F(SceneTree, QueuedWorkWaitsForALaterFrameAndForItsTime) {
    ManualClock clock(0);
    MainQueue::postAfter(200, [&] { trace += 'c'; });
    MainQueue::post([&] {
        trace += 'a';
        // Work posted while the queue is being run waits for the next frame.
        MainQueue::post([&] { trace += 'b'; });
    });
    step();
    EXPECT_EQ(trace, "a");
    // Frames alone do not make the delayed c due; only the clock does.
    step(3);
    EXPECT_EQ(trace, "ab");
    clock.advanceMs(200);
    step();
    EXPECT_EQ(trace, "abc");
}

TEST(FramePacer, HoldsTheRateAndNeverGivesAGiantStep) {
    ManualClock clock(0);
    FramePacer pacer;
    for (int frame = 0; frame < 300; ++frame) {
        clock.advanceMs(7);
        pacer.waitForFrame(1.0f / 30);
    }
    // 300 frames at 30 a second take exactly 10 s, so the 33.3 ms frames must not be rounded one
    // by one: 33 ms each would end at 9,900.
    EXPECT_EQ(Clock::wallMs(), 10'000);
    clock.advanceMs(60'000);
    EXPECT_LE(pacer.waitForFrame(1.0f / 30), 0.25f);
}

}  // namespace
