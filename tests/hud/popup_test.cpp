/*
 * Drives the popup queue from request to answer, then checks two further HUD layers, the zombie
 * message and the price tag. Requests enter through PopupQuestion, showNotice or the manager
 * itself, and wait there until the window before them is gone. The fixture reads the screen
 * through GameDriver and presses buttons by id, while Asker records which button was reported and
 * whether its question accepted that popup id. Parents, scenes and askers are destroyed at awkward
 * moments, because the queue has to move on without touching them.
 */
#include "engine/screen.h"
#include "engine/ui/layout.h"
#include "hud/layer_zombie_message.h"
#include "hud/popup_window.h"
#include "hud/popups.h"
#include "hud/price_info_layer.h"
#include "platform/text/atlas_label.h"
#include "support/widget_test.h"

using namespace platform;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

constexpr int kFirst = hxPopupWindowListener::kFirstButton;
constexpr int kSecond = hxPopupWindowListener::kSecondButton;

struct Asker : hxPopupWindowListener {
    void clickPopupWindow(int popupId, int buttonIndex, void* /*userData*/) override {
        // The answer is stored before the callback runs, so onAnswer may tear down nodes or raise
        // new popups without losing it.
        answers.emplace_back(buttonIndex, question.isAccepted(popupId, buttonIndex));
        if (onAnswer) onAnswer();
    }

    PopupQuestion question;
    std::vector<std::pair<int, bool>> answers;
    // Empty unless a test sets it; it then runs while the popup's click is still being handled.
    std::function<void()> onAnswer;
};

class PopupTest : public WidgetTest {
protected:
    /// The text of the one popup that is up, or nothing.
    static std::string shown() {
        // Besides reading the message, each call checks that no second window is up. The message
        // is taken to be the window's first text.
        const auto windows = GameDriver::findAll<hxPopupWindow>();
        EXPECT_LE(windows.size(), 1u);
        return windows.empty() ? "" : textsIn(windows.front()).front();
    }

    Asker asker;
};

TEST_F(PopupTest, ShowsOneAtATimeAndOnlyTheAnswersReachTheAsker) {
    for (const char* text : {"yes", "no", "closed", "back"})
        asker.question.ask(&scene(), text, &asker);
    // The question now belongs to this fifth popup, although the first is the one on screen.
    // Answers to the older popups still arrive but are not accepted.
    asker.question.ask(&scene(), "latest", &asker);
    step();

    EXPECT_EQ(shown(), "yes");
    press(kFirst);
    EXPECT_EQ(shown(), "no");
    press(kSecond);
    EXPECT_EQ(shown(), "closed");
    // Closing by this button or by the back key moves the queue on without calling the asker, so
    // five popups give three answers.
    press(hxPopupWindow::kCloseButtonId);
    EXPECT_EQ(shown(), "back");
    pressBack();
    press(kFirst);

    EXPECT_EQ(shown(), "");
    EXPECT_THAT(asker.answers, ElementsAre(Pair(kFirst, false), Pair(kSecond, false), Pair(kFirst, true)));
    // Each window that took the back key must have given it up again, or later key presses would
    // go to a dead window.
    EXPECT_EQ(game.getKeyboardListerForBackButtonSize(), 0);
}

TEST_F(PopupTest, ARequestWithoutAParentUsesNoId) {
    auto& popups = *hxPopupWindowManager::getInstance();
    const int id = popups.addPopupWindow(&scene(), "one");
    EXPECT_EQ(popups.addPopupWindow(nullptr, "lost"), kNoPopup);
    // The refused request must not use up a number: if "one" got id 7, "two" gets 8.
    EXPECT_EQ(popups.addPopupWindow(&scene(), "two"), id + 1);
}

TEST_F(PopupTest, BlocksWhatLiesBehindAndCentresItsButtons) {
    int touches = 0;
    // Returning true claims the touch, so the count would rise if the popup let a touch through to
    // the node behind it.
    add(scene())->addListener({.onTouchBegan = [&](const Touch&) { return ++touches > 0; }});
    asker.question.ask(&scene(), "two buttons", &asker);
    showNotice(&scene(), "one button");

    tap({5, 5});
    EXPECT_EQ(touches, 0);
    // Two buttons stand 75 to either side of the middle: 320 - 75 = 245 and 320 + 75 = 395. A
    // single button stands at 320 itself.
    EXPECT_EQ(GameDriver::centreOf(*GameDriver::findButton(kFirst)).x, 245);
    EXPECT_EQ(GameDriver::centreOf(*GameDriver::findButton(kSecond)).x, 395);
    press(kSecond);
    EXPECT_EQ(GameDriver::centreOf(*GameDriver::findButton(kFirst)).x, 320);
    EXPECT_EQ(GameDriver::findButton(kSecond), nullptr);
}

TEST_F(PopupTest, AnAnswerMayCloseTheParentAndRaiseAnotherPopup) {
    Node* dialog = add(scene());
    asker.question.ask(dialog, "sell?", &asker);
    asker.onAnswer = [&] {
        // This removes the parent of the very popup whose click is being handled, so the manager
        // must not rely on that window once the callback returns.
        dialog->removeFromParent();
        showNotice(&scene(), "sold");
    };
    step();
    press(kFirst);
    EXPECT_EQ(shown(), "sold");
}

TEST_F(PopupTest, TheQueueMovesOnWhenAParentOrTheSceneGoes) {
    Node* dialog = add(scene());
    showNotice(dialog, "shown on the dialog");
    showNotice(dialog, "waiting for the dialog");
    showNotice(&scene(), "on the scene");
    showNotice(&scene(), "waiting for the scene");
    step();
    // Both popups of the dialog go with it, the one on show and the one still waiting, which
    // brings up the scene's first.
    dialog->removeFromParent();
    EXPECT_EQ(shown(), "on the scene");

    // With a fade the old scene outlives the change.
    auto* next = create<Scene>();
    showNotice(next, "on the next scene");
    Director::get().replaceScene(next, 0.2f);
    step(10);
    EXPECT_EQ(shown(), "on the next scene");
}

TEST_F(PopupTest, AfterAWindowThatCannotBeMadeTheQueueWaitsForTheNextRequestOrClose) {
    auto& popups = *hxPopupWindowManager::getInstance();
    // No window can be made from this request with its null text, yet it enters the queue like any
    // other.
    const auto addEmpty = [&] {
        return popups.addPopupWindow(&scene(), nullptr, PopupButton::Ok, PopupButton::None, {}, nullptr, nullptr);
    };
    const int empty = addEmpty();
    EXPECT_NE(empty, kNoPopup) << "a queued request has its id at once";
    EXPECT_EQ(shown(), "");

    showNotice(&scene(), "first");
    addEmpty();
    showNotice(&scene(), "waits for a close");
    step();
    // Closing "first" tries the empty request and stops there. Adding "last" then starts the queue
    // again, which shows the older "waits for a close" before it.
    press(kFirst);
    EXPECT_EQ(shown(), "") << "the window that could not be made took the close's turn";
    showNotice(&scene(), "last");
    EXPECT_EQ(shown(), "waits for a close");
    press(kFirst);
    EXPECT_EQ(shown(), "last");
}

TEST_F(PopupTest, AnAskerThatIsGoneIsNotCalled) {
    auto gone = std::make_unique<Asker>();
    gone->onAnswer = [] { ADD_FAILURE(); };
    gone->question.ask(&scene(), "anyone?", gone.get());
    // The popup was given a plain pointer to this listener, so the press below must close the
    // window without following it.
    gone.reset();
    press(kFirst);
    EXPECT_EQ(shown(), "");
}

// The speaker and the speech box stand on the design screen centred in the window, at a scale whose fractions come out
// differently in single and in double precision.
TEST_F(PopupTest, AMessageStandsOnTheFootOfTheDesignScreen) {
    useWindowSize({1000, 1080});
    const float s = g_defaultScale.x;
    // 1080 / 1.125 gives a design height of 960. A design width of 640 becomes 720 pixels, leaving
    // (1000 - 720) / 2 = 140 on the left, the speaker's x below.
    ASSERT_EQ(s, 1.125f);
    hxLayerZombieMessage* message = hxLayerZombieMessage::make(&scene(), kTutorialZ, 0.5f, nullptr);
    message->setMessage("Brains.", true, nullptr, nullptr);

    const hxGxSprite* speaker = spritesIn(message, "ex_character").at(0);
    EXPECT_EQ(speaker->getPosition(), Vec2(140, 0));
    EXPECT_EQ(speaker->getScale(), static_cast<float>(0.8 * s));
    EXPECT_EQ(spritesIn(message, "ui/ui_394").at(0)->getPosition(), Vec2(320, 9));
}

TEST_F(PopupTest, APriceTagFollowsItsKind) {
    hxPriceInfoLayer* tag = hxPriceInfoLayer::make(Asset::Gold, 12345678);
    EXPECT_EQ(tag->getPriceLabel()->getText(), "12345678");
    EXPECT_NEAR(tag->getPriceLabel()->getScale(), 0.9306f, 1e-4f);

    tag->setPrice(99, kStoreMoney);
    // A number is not shown for store money, so 99 reads as "0"; the overload that takes a text
    // sets such a price.
    EXPECT_EQ(tag->getPriceLabel()->getText(), "0");
    tag->setPrice("$0.99");
    EXPECT_THAT(textsIn(tag), Contains("$0.99"));

    tag->setPrice(5, Asset::Soul);
    // The tag has no label for this kind, and moving the price must cope with that.
    tag->setPricePos({1, 1});
    EXPECT_THAT(tag->getChildren(), IsEmpty());
    EXPECT_EQ(tag->getPriceLabel(), nullptr);

    tag->setPrice(7, Asset::Heart);
    EXPECT_EQ(GameDriver::findAll<AtlasLabel>(tag).size(), 1u);
}

}  // namespace
