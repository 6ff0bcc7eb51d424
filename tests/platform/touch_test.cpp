/*
 * Checks how touches and the wheel travel through the scene to listeners, buttons and a scrolling
 * list. The tests feed Input directly, and listeners write to a shared trace: a small letter for a
 * touch that begins, a capital for one that ends. A listener hears the end only if it claimed the
 * beginning.
 */
#include "platform/scene/director.h"
#include "platform/widgets/menu.h"
#include "platform/widgets/scroll_view.h"
#include "support/scene_test.h"

using namespace platform;

namespace {

class Touches : public SceneTest {
protected:
    static Input& input() { return Director::get().input(); }

    /// Notes the name when a touch begins, and in capitals when it ends.
    Listener* listen(Node& node, char name, bool claims = true) {
        // The callbacks run after this function has returned, so they copy name and claims.
        return node.addListener(
            {.onTouchBegan =
                 [=, this](const Touch&) {
                     trace += name;
                     return claims;
                 },
             .onTouchEnded = [=, this](const Touch&) { trace += static_cast<char>(std::toupper(name)); }});
    }

    /// A button of 100 x 100 about the menu's origin, with one node for all its images.
    static MenuItem* addButton(Menu& menu, MenuItem::Callback callback) {
        Node* image = create<Node>();
        image->setContentSize({100, 100});
        return add<MenuItem>(menu, image, image, image, std::move(callback));
    }

    static constexpr Vec2 kCentre{320, 480};
    std::string trace;
};

TEST_F(Touches, GoFrontToBackUntilSwallowed) {
    Node* back = add(scene());
    Node* front = add(scene());
    back->addListener({.onTouchesBegan = [&](auto) { trace += '*'; }});
    listen(*back, 'c');
    Listener* parent = listen(*front, 'b');
    listen(*add(*front), 'a', false);
    tap({});
    // A child comes before its parent and the front before the back. The '*' listener was added
    // before c but is heard after it, and a never hears the end because it did not claim the
    // touch.
    EXPECT_EQ(std::exchange(trace, ""), "abc*BC");

    // swallow is set during the call itself and already keeps this very touch from c and '*'.
    parent->onTouchBegan = [&](const Touch&) { return parent->swallow = true; };
    tap({});
    EXPECT_EQ(trace, "aB");
}

TEST_F(Touches, SurviveListenersThatRemoveNodes) {
    const Weak<Node> back = add(scene());
    const Weak<Node> front = add(scene());
    listen(*back, 'a');
    listen(scene(), 'b');
    front->addListener({.onTouchBegan =
                            [&](const Touch&) {
                                // Both nodes go in mid-dispatch: back must not hear the touch it
                                // was next in line for, and front not its end, although it claimed
                                // it. The scene's own listener still hears both.
                                back->removeFromParent();
                                front->removeFromParent();
                                return true;
                            },
                        .onTouchEnded = [&](const Touch&) { trace += '!'; }});
    step();
    input().touchBegan({});
    EXPECT_FALSE(front);
    input().touchEnded({});
    EXPECT_EQ(trace, "bB");
}

TEST_F(Touches, PressAButtonOnlyWhenShownEnabledAndReleasedOnIt) {
    const Weak<Menu> menu = add<Menu>(scene());
    // The callback removes the menu, so the menu's survival proves that no press has counted so
    // far.
    MenuItem* button = addButton(*menu, [&](MenuItem* item) {
        EXPECT_FALSE(item->isSelected());
        menu->removeFromParent();
    });
    step();

    input().touchBegan(kCentre);
    EXPECT_TRUE(button->isSelected());
    // One node serves as all three images, so switching to the selected image must not hide it.
    EXPECT_TRUE(button->getNormalImage()->isVisible());
    input().touchMoved({});
    input().touchEnded({});
    input().touchBegan(kCentre);
    input().cancelTouches();
    menu->setVisible(false);
    tap(kCentre);
    menu->setVisible(true);
    button->setEnabled(false);
    tap(kCentre);
    ASSERT_TRUE(menu);

    button->setEnabled(true);
    // The button reaches 50 from its centre, so this is just inside.
    tap(kCentre + Vec2{49, 49});
    EXPECT_FALSE(menu);
}

TEST_F(Touches, ScrollAListWithinItsRangeAndNotThroughAModalLayer) {
    auto* view = add<ScrollView>(scene());
    view->setContentSize({640, 200});
    view->setInnerContainerSize({640, 1200});
    EXPECT_EQ(view->getInnerContainer()->getBoundingBox().maxY(), 200);
    listen(*view->getInnerContainer(), 'a');
    auto* menu = add<Menu>(*view->getInnerContainer());
    addButton(*menu, [&](MenuItem*) { trace += '!'; });

    const auto flick = [&] {
        // Drags by 100 of the 1200 - 200 = 1000 that can scroll, which is 10 percent; anything
        // over 30 after the second flick includes inertia.
        input().touchBegan({10, 50});
        input().touchMoved({10, 150});
        step();
        input().touchEnded({10, 150});
        step(60);
    };
    view->setInertiaEnabled(false);
    flick();
    EXPECT_FLOAT_EQ(view->getScrolledPercent(), 10);
    view->setInertiaEnabled(true);
    flick();
    EXPECT_GT(view->getScrolledPercent(), 30);

    // Past the end counts as 100 percent.
    view->jumpToPercent(500);
    tap(kCentre);  // The button is here now, but outside the view.
    // The third pair comes from the tap: a plain listener is not bound to the view's box, but the
    // button is.
    EXPECT_EQ(trace, "aAaAaA");

    input().wheelTurned({10, 10}, 1);
    add(scene())->swallowAllTouches();
    input().wheelTurned({10, 10}, 1);
    // One notch scrolls 40 of 1000, from 100 to 96 percent; the second is stopped by the node on
    // top.
    EXPECT_FLOAT_EQ(view->getScrolledPercent(), 96);
}

}  // namespace
