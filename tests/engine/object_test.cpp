/*
 * Checks messages, components and objects, above all what happens when they are added or removed
 * in the middle of an update. The fixture registers one object with the manager and hangs Probe
 * components on it, which append their names to a shared trace. A test gives a probe a deed, runs
 * update or send, and reads the order of the calls from the returned string. Weak pointers tell
 * when something is really destroyed.
 */
#include "engine/object.h"

#include <functional>

#include "engine/message.h"
#include "engine/object_manager.h"
#include "platform/render/renderer.h"
#include "support/scene_test.h"

using namespace platform;

namespace {

TEST(Message, KeepsEntriesByKindAndPositionHoweverMany) {
    hxMessage copy;
    {
        hxMessage message(7);
        message.addMessage(2.5f);
        message.addMessage(1LL << 40);
        for (int i = 3; i < 30; ++i) {
            message.addMessage(std::to_string(i));
        }
        // The copy must hold its own entries: it outlives the original and does not see the one
        // added afterwards.
        copy = message;
        message.addMessage(1);
    }
    EXPECT_EQ(copy.messageSize(), 30);
    EXPECT_EQ(copy.getMessageInt(0), 7);
    EXPECT_EQ(copy.getMessageFloat(1), 2.5f);
    EXPECT_EQ(copy.getMessageLongLong(2), 1LL << 40);
    for (int i = 3; i < 30; ++i) {
        EXPECT_EQ(copy.getMessageString(i), std::to_string(i));
    }
    // Entry 2 is a long long, and asking for another kind gives zero. Positions outside the
    // message give empty values as well.
    EXPECT_EQ(copy.getMessageInt(2), 0);
    EXPECT_EQ(copy.getMessageString(30), "");
    EXPECT_EQ(copy.getMessageVoidPtr(-1), nullptr);
}

// Adds its one-letter name to a trace whenever it is called, and then does its deed, once.
class Probe : public hxObjectComponent {
public:
    Probe(const std::string& name, int order, std::string& trace) : hxObjectComponent(name, order), m_trace(trace) {}

    void update(float) override { act(); }
    void handleMessage(const hxMessage&) override { act(); }
    void onDraw(const Affine&) override { act(); }

    std::function<void()> deed;

private:
    void act() {
        // The deed is taken out before it runs, so a call that it sets off does not start it
        // again. The name is added only afterwards, which means the probe has to outlive its own
        // deed.
        if (const auto once = std::exchange(deed, nullptr)) once();
        m_trace += getName();
    }

    // Refers to the fixture's trace, which has to outlive every probe.
    std::string& m_trace;
};

class ObjectTest : public SceneTest {
protected:
    // Owned by the scene alone.
    hxObject* spawn() {
        hxObject* spawned = add<hxObject>(scene());
        // Drops the reference held by the pool; otherwise the weak pointers in the tests would
        // stay set after the scene lets go.
        drainAutoreleasePool();
        manager.addObject(spawned);
        return spawned;
    }

    Probe* probe(const std::string& name, int order = 1000, hxObject* owner = nullptr) {
        return (owner ? owner : object)->makeGameComponent<Probe>(name, order, trace);
    }

    std::string update() {
        manager.update(kFrame);
        return std::exchange(trace, "");
    }

    std::string send() {
        object->setMessage(hxMessage(0));
        return std::exchange(trace, "");
    }

    std::string trace;
    hxObjectManager manager;
    // Has to come last, since spawn already uses the manager.
    hxObject* object = spawn();
};

TEST_F(ObjectTest, ComponentsRunByOrderAndThenByArrival) {
    // The lower order runs first; "a" and "c" share one and keep the order in which they were
    // added.
    probe("a", 2000);
    probe("b", 1000);
    probe("c", 2000);
    EXPECT_EQ(update(), "bac");
    EXPECT_EQ(send(), "bac");
}

TEST_F(ObjectTest, AnAddDuringTheUpdateWaitsAndADuplicateLivesUnusedWithTheObject) {
    Weak<Probe> duplicate;
    // Both additions have to wait, so even the first "b" is not found yet. The second is refused
    // because of its name.
    probe("a")->deed = [&] {
        probe("b", 2000);
        duplicate = probe("b", 500);
        EXPECT_FALSE(object->isExistGameComponent("b"));
    };
    EXPECT_EQ(update(), "a");
    EXPECT_EQ(update(), "ab");
    // The refused component never runs but stays alive until its object goes, so the pointer that
    // was handed out remains valid.
    EXPECT_TRUE(duplicate);
    manager.removeAllObject();
    EXPECT_FALSE(duplicate);
}

TEST_F(ObjectTest, AMarkedComponentHearsMessagesUntilTheUpdateReachesIt) {
    const Weak<Probe> earlier = probe("a");
    // "a" has already run in this update, so its mark takes effect in the next one. "c" is still
    // ahead and is dropped when its turn comes, without running.
    probe("b")->deed = [&] {
        earlier->removeMeFromParents();
        object->removeGameComponent("c");
    };
    probe("c");
    EXPECT_EQ(update(), "ab");
    // The marked "a" still gets this message, as no update has reached it since.
    EXPECT_EQ(send(), "ab");
    EXPECT_EQ(update(), "b");
    EXPECT_FALSE(earlier);

    // The names of the removed are free again.
    EXPECT_FALSE(object->isExistGameComponent("c"));
    probe("a", 1500);
    EXPECT_EQ(update(), "ba");
}

TEST_F(ObjectTest, AComponentAddedByAHandlerGetsTheMessageOnlyIfItRunsLater) {
    // The handler runs at 1000. "b" at 2000 is still to come and gets the message, while the place
    // of "c" at 500 has passed.
    probe("a", 1000)->deed = [&] {
        probe("b", 2000);
        probe("c", 500);
    };
    EXPECT_EQ(send(), "ab");
    EXPECT_EQ(send(), "cab");
}

TEST_F(ObjectTest, ARunningComponentSurvivesItsOwnReplacement) {
    const Weak<Probe> old = probe("a", 1000);
    probe("b", 2000);
    // The forced replacement happens while the old "a" is running. The old one finishes and still
    // adds its name, and the new one first runs in the next update, now behind "b".
    old->deed = [&] { object->addGameComponent(std::make_unique<Probe>("a", 3000, trace), true); };
    EXPECT_EQ(update(), "ab");
    EXPECT_EQ(update(), "ba");

    const Weak<hxObjectComponent> idle = object->getGameComponent("b");
    // When forced outside an update, the removal takes effect at once.
    object->removeGameComponent("b", true);
    EXPECT_FALSE(idle);
    EXPECT_EQ(send(), "a");
}

TEST_F(ObjectTest, ComponentsOfAHighOrderDrawAboveLaterObjects) {
    // Order 3001 lifts "a" above the object added later, while 3000 still draws with its own
    // object. "x" has drawing switched off and leaves no trace.
    probe("a", 3001)->setDraw(true);
    probe("b", 3000)->setDraw(true);
    probe("x");
    probe("c", 1000, spawn())->setDraw(true);

    Renderer renderer;
    renderer.beginFrame({640, 960});
    scene().visit(renderer, {});
    renderer.endFrame();
    EXPECT_EQ(trace, "bca");
}

TEST_F(ObjectTest, AMarkedObjectGoesRightAfterItsOwnUpdate) {
    const Weak<hxObject> earlier = object;
    probe("a");
    Probe* marker = probe("b", 1000, spawn());
    const Weak<hxObject> later = spawn();
    probe("c", 1000, later.get());
    // Read now, because the object is gone by the time it is looked up.
    const int laterId = later->getUniqueId();
    marker->deed = [&] {
        earlier->markForRemoval();
        later->markForRemoval();
    };

    // The later object still gets its update and is removed right after it. The earlier one has
    // had its turn, so it runs once more in the next update before it goes.
    EXPECT_EQ(update(), "abc");
    EXPECT_TRUE(earlier);
    EXPECT_FALSE(later);
    EXPECT_EQ(manager.getObject(laterId), nullptr);
    EXPECT_EQ(update(), "ab");
    EXPECT_FALSE(earlier);
}

TEST_F(ObjectTest, AnObjectAddedDuringTheUpdateSurvivesItsRemoveAll) {
    const Weak<hxObject> old = object;
    hxObject* added = nullptr;
    probe("a")->deed = [&] {
        // An object added during an update is spared by the removal in that same update, but
        // starts running only in the next one.
        added = spawn();
        probe("b", 1000, added);
        manager.removeAllObject();
    };
    EXPECT_EQ(update(), "a");
    EXPECT_FALSE(old);
    EXPECT_EQ(manager.getObject(added->getUniqueId()), added);
    EXPECT_EQ(update(), "b");
}

TEST_F(ObjectTest, RemoveAllCanSpareOneObject) {
    Weak<hxObject> other = spawn();
    manager.removeAllObjectExcept(object);
    EXPECT_FALSE(other);

    other = spawn();
    // The same call from within an update also spares the object that is being updated.
    probe("a")->deed = [&] { manager.removeAllObjectExcept(object); };
    update();
    EXPECT_FALSE(other);
    EXPECT_EQ(manager.getObject(object->getUniqueId()), object);
}

TEST_F(ObjectTest, AnObjectThatLeavesTheSceneByItselfDropsOut) {
    const int id = object->getUniqueId();
    // The object leaves the scene during its own update. The rest of that update still runs, and
    // the manager then forgets the object.
    probe("a")->deed = [&] { object->removeFromParent(); };
    probe("b", 1000, spawn());
    EXPECT_EQ(update(), "ab");
    EXPECT_EQ(manager.getObject(id), nullptr);
    EXPECT_EQ(update(), "b");
}

TEST(Rect, TouchingIsNotOverlapping) {
    const hxRect<float> box{0, 0, 10, 10};
    EXPECT_TRUE(box.overlaps({9, 9, 20, 20}));
    // The boxes share only the edge at x = 10, which does not count.
    EXPECT_FALSE(box.overlaps({10, 0, 20, 10}));
    EXPECT_FALSE(box.overlaps({0, -5, 10, 0}));
}

}  // namespace
