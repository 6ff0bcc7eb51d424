/*
 * Tests the common dialog window and the functions that build its widgets in a small scene,
 * without playing the game. Dialog tests open a PlainDialog through the fixture, which is also its
 * listener, and hold it by weak pointer to see when it is destroyed. Builder tests create widgets
 * directly and read their labels, sizes and positions. Language and wallet come from the shared
 * save, so they are set before the widget that depends on them is built.
 */
#include "windows/dialogs/window_common.h"

#include "engine/code_points.h"
#include "engine/ui/semi_html_text.h"
#include "hud/popups.h"
#include "hud/price_info_layer.h"
#include "progress/language.h"
#include "support/widget_test.h"
#include "windows/dialogs/widget_builders.h"

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// The least a dialog needs here: a frame and the two buttons that close it.
struct PlainDialog : hxWindowCommon {
    void initWindow() {
        initFrame();
        addOkButton();
        addCancelButton();
    }
};

class DialogTest : public WidgetTest, public hxWindowCommonListener {
protected:
    Weak<PlainDialog> open() {
        auto* dialog = hxWindowCommon::open<PlainDialog>(&scene(), kDialogZ);
        dialog->setWindowCommonListener(this);
        step();
        return dialog;
    }
    // Counts a closing only if the window still has its parent, so the listener must be told
    // before the dialog leaves the scene.
    void closedWindowCommon(hxWindowCommon* window) override { closings += window->getParent() != nullptr; }

    int closings = 0;
};

// The listener under the dialog counts touches and claims them. A tap in the corner must not reach
// it while a dialog is open, but must do so once both have been closed.
TEST_F(DialogTest, BlocksTheSceneUntilEitherButtonClosesIt) {
    int touches = 0;
    add(scene())->addListener({.onTouchBegan = [&](const Touch&) { return ++touches > 0; }});
    for (const int button : {hxWindowCommon::kOkButtonId, hxWindowCommon::kCancelButtonId}) {
        const auto dialog = open();
        tap({5, 5});
        press(button);
        EXPECT_FALSE(dialog);
    }
    EXPECT_EQ(closings, 2);
    EXPECT_EQ(touches, 0);
    tap({5, 5});
    EXPECT_EQ(touches, 1);
}

// The notice lies on top, so the first press closes it and leaves both dialogs. The next two close
// the upper and then the lower, after which no back key listener may remain registered.
TEST_F(DialogTest, TheBackKeyClosesFromTheFront) {
    const auto lower = open();
    const auto upper = open();
    showNotice(&scene(), "above both");
    pressBack();
    EXPECT_TRUE(upper);
    pressBack();
    EXPECT_TRUE(lower && !upper);
    pressBack();
    EXPECT_EQ(game.getKeyboardListerForBackButtonSize(), 0);
}

TEST_F(DialogTest, StaysCentredInAWideWindowWithItsButtonsOnTheFrame) {
    useWindowSize({1000, 480});
    const auto dialog = open();
    // The window is 1000 by 480, so the frame must be centred at 500, 240. The button is measured
    // from the left edge of the frame, which shows that it follows the frame and not the window.
    const Rect frame = spritesIn(dialog.get(), kFrameSprite).at(0)->getBoundingBox();
    EXPECT_NEAR(frame.centre().x, 500, 0.01f);
    EXPECT_NEAR(frame.centre().y, 240, 0.01f);
    const Node* close = GameDriver::findButton(hxWindowCommon::kCancelButtonId);
    EXPECT_NEAR(close->convertToWorldSpace({}).x, frame.x + 271, 0.01f);
}

// Adding an explanation or a price layer a second time must replace the first, leaving one of its
// kind.
TEST_F(DialogTest, ExtrasReplaceTheirEarlierSelves) {
    const auto dialog = open();
    dialog->addExplanationWindow("one|two");
    dialog->addExplanationWindow("three");
    EXPECT_THAT(spritesIn(dialog.get(), "ui/ui_53"), SizeIs(1));
    EXPECT_THAT(GameDriver::findAll<hxSemiHtmlText>(), SizeIs(1));

    dialog->addPriceInfoLayer(Asset::Gold);
    dialog->addPriceInfoLayer(Asset::Heart);
    // Having no price hides the layer but keeps it, whereas a negative time below removes the
    // progress bar altogether.
    dialog->setPrice(hxWindowCommon::kNoPrice);
    ASSERT_THAT(GameDriver::findAll<hxPriceInfoLayer>(), SizeIs(1));
    EXPECT_FALSE(GameDriver::find<hxPriceInfoLayer>()->isVisible());

    dialog->setProgressTime({}, 90);
    EXPECT_THAT(spritesIn(dialog.get(), "ui/ui_417"), SizeIs(1));
    dialog->setProgressTime({}, -1);
    EXPECT_THAT(spritesIn(dialog.get(), "ui/ui_417"), IsEmpty());
}

using WidgetBuilderTest = WidgetTest;

// Korean syllables take three bytes each in UTF-8, so counting bytes would give 6 for the
// two-syllable word and choose the wrong size. A language that is neither English nor Korean gets
// 30 even for twelve characters.
TEST_F(WidgetBuilderTest, FontSizesCountCharactersAndDependOnTheLanguage) {
    const struct {
        int language;
        const char* text;
        int size;
    } cases[] = {
        {kLanguageEnglish, "", 20},    {kLanguageEnglish, "Zombie", 17}, {kLanguageEnglish, "Achievements", 12},
        {kLanguageKorean, "좀비", 30}, {kLanguageKorean, "아이템", 24},  {kLanguageKorean, "업그레이드", 20},
        {2, "Achievements", 30},
    };
    for (const auto& test : cases) {
        save().setLanguage(test.language);
        EXPECT_EQ(getMenuBoxFontSize(test.text), test.size) << test.text;
    }
    // Broken bytes count as one character each: two syllables, a stray byte and a cut-off lead
    // byte make 4.
    EXPECT_EQ(countCodePoints("좀\xFF"
                              "비\xE2"),
              4);
}

// Walks the button kinds by number, so Ranking must stay the last UiButton and kLastNormalButton
// must follow the normal ones. A caption that wraps shows up in the line count.
TEST_F(WidgetBuilderTest, EveryCaptionExistsAndFitsItsButton) {
    constexpr int kLastNormalButton = 22;
    for (const int language : {kLanguageEnglish, kLanguageKorean}) {
        useLanguage(language);
        std::vector<Node*> buttons;
        for (int kind = 0; kind <= static_cast<int>(UiButton::Ranking); ++kind) {
            buttons.push_back(makeUiButton(UiButton{kind}));
        }
        for (int kind = 0; kind <= kLastNormalButton; ++kind)
            buttons.push_back(makeNormalButton(NormalButton{kind}));
        for (Node* button : buttons) {
            const Label* caption = GameDriver::find<Label>(button);
            EXPECT_EQ(caption->getLineCount(), 1) << caption->getText();
        }
    }
    EXPECT_THAT(env.log.errors(), IsEmpty());
}

// More stars stand closer together: the pitch falls from 25 for three to 10 for nine, doubled here
// by the scale of 2.
TEST_F(WidgetBuilderTest, StarsAreCentredAndCloseRanks) {
    for (const auto& [count, pitch] : {std::pair{3, 25.0f}, {4, 18.0f}, {9, 10.0f}}) {
        auto* row = create<Node>();
        drawGradeStar(row, count, {100, 7}, 2);
        const NodeList& stars = row->getChildren();
        ASSERT_THAT(stars, SizeIs(count));
        EXPECT_EQ(stars[1]->getPositionX() - stars[0]->getPositionX(), pitch * 2);
        // Left edge of the first star plus right edge of the last must be twice the centre of 100.
        // Three stars 50 apart and 46 wide span 146, from 27 to 173, which adds up to 200.
        EXPECT_EQ(stars.front()->getPositionX() + stars.back()->getPositionX() + 23 * 2, 200);
    }
}

// The tag shows the 1,500 of the first currency, which the wallet covers exactly, yet turns red
// because the one soul is lacking. Affordability is judged over the whole cost, not just the part
// shown.
TEST_F(WidgetBuilderTest, ACostTagShowsTheFirstCurrencyAndWhetherItCanBePaid) {
    hxGameResourceData cost(Asset::Intelligence, 1500);
    cost.setValue(Asset::Soul, 1);
    save().setAsset(Asset::Intelligence, 1500);
    save().setAsset(Asset::Soul, 0);
    hxGxSprite* tag = makeRequireAssetLayer(cost, "");
    EXPECT_EQ(tag->getSpriteName(), "playui/playui_18");
    EXPECT_THAT(textsIn(tag), ElementsAre("1,500"));
    EXPECT_EQ(GameDriver::find<Label>(tag)->getColor(), (Color3B{255, 0, 0}));
    save().setAsset(Asset::Soul, 1);
    EXPECT_EQ(GameDriver::find<Label>(makeRequireAssetLayer(cost, ""))->getColor(), kWhite);

    tag = makeRequireAssetLayer({Asset::Gold, 1'000'000'000'000}, "");
    // A text wider than the tag allows is shrunk to fit: 187 units squeezed into 160.
    EXPECT_EQ(GameDriver::find<Label>(tag)->getScale(), 160.0f / 187);
    // A cost in an asset without a tag gives no node, so callers must be ready for null.
    EXPECT_EQ(makeRequireAssetLayer({Asset{5}, 1}, ""), nullptr);
    EXPECT_THAT(textsIn(makeRequireAssetLayer(cost, kAdCostName)), IsEmpty());
    EXPECT_THAT(textsIn(makeRequireAssetLayer(cost, "$0.99")), ElementsAre("$0.99"));
}

}  // namespace
