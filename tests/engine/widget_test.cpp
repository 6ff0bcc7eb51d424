/*
 * Checks buttons, labels, marked-up text and the popup animation inside a running scene. Input
 * arrives as taps or direct calls, time passes in fixed steps, and results are read from the
 * nodes: their scale, position, colour and elements. Text is laid out downwards from a start
 * position, so later lines have smaller y values.
 */
#include "engine/text_format.h"
#include "engine/ui/semi_html_text.h"
#include "engine/ui/semi_html_text_manager.h"
#include "engine/ui/widget_makers.h"
#include "platform/text/font.h"
#include "sprite_fixture.h"

using namespace platform;
using testing::ElementsAre;

namespace {

constexpr hxColorF kRed{1, 0, 0, 1};

class Buttons : public SpriteFixture {
protected:
    hxMenuItemSprite* addButton() {
        // The id 7 travels as the local z order, and the callback reads it back from there.
        return makeMenu(add<Menu>(scene()), "a", 7, {100, 900},
                        [this](MenuItem* item) { m_clicks.push_back(item->getLocalZOrder()); });
    }

    std::vector<int> m_clicks;
};

TEST_F(Buttons, HangFromTheirPositionAndReportTheirId) {
    addButton();
    // The 64 x 32 button covers x 100 to 164 and y 868 to 900. The first two taps miss it by two
    // units above and to the left; the third lands near the opposite corner.
    tap({102, 902});
    tap({98, 898});
    EXPECT_TRUE(m_clicks.empty());
    tap({162, 870});
    EXPECT_THAT(m_clicks, ElementsAre(7));
}

TEST_F(Buttons, ShrinkAboutTheirCentreWhilePressed) {
    hxMenuItemSprite* button = addButton();
    const Node* image = button->getSelectedImage();
    button->selected();
    EXPECT_FLOAT_EQ(image->getScale(), 0.85f);
    // The centre is measured in the button's own space, so it stays at half of 64 x 32 while the
    // image shrinks.
    EXPECT_NEAR(image->getBoundingBox().centre().distanceTo({32, 16}), 0, 1e-4);
    button->unselected();
    EXPECT_EQ(image->getBoundingBox(), (Rect{0, 0, 64, 32}));

    button->doClick();
    EXPECT_FLOAT_EQ(image->getScale(), 0.85f);
    // Lets the click finish, so that the full size below is not an effect of the earlier press.
    step(3);
    button->setUseSelectedAnimation(false);
    button->selected();
    EXPECT_EQ(image->getBoundingBox(), (Rect{0, 0, 64, 32}));
}

TEST_F(Buttons, RepeatWhileHeldEvenIfTheClickDestroysThem) {
    const Weak<hxMenuItemSprite> button = addButton();
    // The first repeat comes after one second of holding, the next ones every half second.
    button->setAutoClick(1, 0.5f);
    // Two seconds without a press must not count towards the first repeat.
    step(8, 0.25f);
    button->selected();
    step(3, 0.25f);
    EXPECT_EQ(m_clicks.size(), 0u);
    step(5, 0.25f);
    // After two seconds of holding, clicks have come at 1, 1.5 and 2.
    EXPECT_EQ(m_clicks.size(), 3u);

    // The callback destroys the button in the middle of its own click, so the click must not
    // depend on the button surviving it.
    button->setCallback([](MenuItem* item) { item->removeFromParent(); });
    button->doClick();
    EXPECT_FALSE(button);
}

using Texts = SpriteFixture;

TEST_F(Texts, ALabelBreaksAtBarsAndIgnoresAlpha) {
    Label* label = makeTextLabel("one|two", {1, 0.5f, 0, 0.2f}, HORDE_FONT, 20, {}, HAlign::Left, VAlign::Top, true);
    EXPECT_EQ(label->getLineCount(), 2);
    // The alpha of 0.2 is replaced by full opacity, and 0.5 becomes 127.
    EXPECT_EQ(withAlpha(label->getColor(), label->getOpacity()), (Color4B{255, 127, 0, 255}));
}

TEST_F(Texts, ASystemFontLabelTakesTheFontItIsGiven) {
    for (const bool ttf : {true, false}) {
        const Label* named = makeTextLabel("x", {}, HORDE_FONT, 20, {}, HAlign::Left, VAlign::Top, ttf);
        EXPECT_EQ(&named->getFont(), &Font::get(HORDE_FONT)) << ttf;
    }
    const Label* unnamed = makeTextLabel("x", {}, "", 20, {}, HAlign::Left, VAlign::Top, false);
    EXPECT_EQ(&unnamed->getFont(), &Font::get(""));
    // Without this difference the checks above would also pass if the font name were ignored.
    EXPECT_NE(&Font::get(""), &Font::get(HORDE_FONT));
}

TEST_F(Texts, MarkUpBecomesElements) {
    // A colour holds until its closing tag or the next colour. Six digits fill the value from the
    // right, so 0x123456 reads as red 00, green 12, blue 34 and alpha 56. Unknown tags vanish,
    // while a "<" that opens no tag stays in the text.
    const std::pair<const char*, const char*> cases[] = {
        {"x<color=00FF00FF>y</color>z", "x:ff0000ff y:00ff00ff z:ff0000ff "},
        {"<color=0x123456>y<color=oops>z", "y:00123456 z:00000000 "},
        {"x<br>y\nz", "x:ff0000ff _ y:ff0000ff _ z:ff0000ff "},
        {"<b>x</b>1<2", "x:ff0000ff 1<2:ff0000ff "},
        {"", ""}};
    for (const auto& [markUp, expected] : cases) {
        hxSemiHtmlText* line = hxSemiHtmlText::create();
        line->initDefaultSetting(HORDE_FONT, kRed, 20, {200, 24}, true, {});
        line->setSemiHtmlText(markUp);

        std::string elements;
        for (size_t i = 0; i < line->getElementCount(); ++i) {
            const RichText::Text* text = line->getTextElement(i);
            // An element without text is a line break, written here as "_".
            elements += !text ? "_ "
                              : formatText("%s:%02x%02x%02x%02x ", text->text, text->color.r, text->color.g,
                                           text->color.b, text->color.a);
        }
        EXPECT_EQ(elements, expected);
    }
}

TEST_F(Texts, LinesStackByTheRowsTheyTakeAndLeaveWithTheirManager) {
    Node* parent = add(scene());
    auto* manager = create<hxSemiHtmlTextManager>();
    manager->initManager(parent, HORDE_FONT, kRed, 20, {200, 10}, {5, 100}, true);
    manager->setText("replaced");
    // A spacer is half a row wide.
    manager->setText("word||<br><br><br><br>\n<br><br><br><br><br>|last");

    std::vector<float> tops;
    for (Node* child : parent->getChildren()) {
        if (child != manager) tops.push_back(child->getPositionY());
    }
    // Rows are 10 high, so the tops fall by 1, 1, 2 and 3 rows.
    EXPECT_THAT(tops, ElementsAre(100, 90, 80, 60, 30));

    step();
    manager->removeFromParent();
    EXPECT_TRUE(parent->getChildren().empty());
}

TEST_F(Texts, ALineOfLongWordsIsNotOverwrittenByTheNext) {
    Node* parent = add(scene());
    // Under two rows wide in all, but no two of the words fit on one.
    auto* manager = create<hxSemiHtmlTextManager>();
    manager->initManager(parent, HORDE_FONT, kRed, 20, {200, 10}, {5, 100}, true);
    manager->setText("000000000 000000000 000000000|next");
    // Each word needs a row of its own, so the next line starts three rows down, at 100 - 30.
    EXPECT_EQ(parent->getChildren().back()->getPositionY(), 70);
}

TEST_F(Buttons, APopupOvershootsAndTakesTheSameRealTimeAtAnyGameSpeed) {
    Scheduler& scheduler = Director::get().scheduler();
    // At double speed an action that did not allow for it would already be over at the first check
    // below.
    scheduler.setTimeScale(2);
    Node* popup = add<Node>(scene());
    bool isOpen = false;
    createPopupScaleAction(popup, 2, [&] { isOpen = true; });
    EXPECT_FLOAT_EQ(popup->getScale(), 0.6f);

    step(33, 0.01f);
    // After 0.33 seconds the popup is larger than its final scale and has not reported yet. By
    // 0.43 seconds it has settled at exactly 2 and called back.
    EXPECT_GT(popup->getScale(), 2.1f);
    EXPECT_FALSE(isOpen);
    step(10, 0.01f);
    EXPECT_FLOAT_EQ(popup->getScale(), 2);
    EXPECT_TRUE(isOpen);
    // The scheduler is shared through the Director, so the speed is put back for whatever uses it
    // next.
    scheduler.setTimeScale(1);
}

}  // namespace
