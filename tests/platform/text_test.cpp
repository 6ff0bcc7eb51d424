/*
 * Checks text from line breaking up to drawn pixels. Line breaking is tested on plain cells, label
 * sizes, rich text and field editing on nodes without a window, and the rest by drawing the scene
 * to a Screen and reading the picture back. The drawing tests look either at the box around the
 * pixels of one colour channel or at an exact match of two whole pictures.
 */
#include "platform/text/glyph_atlas.h"
#include "platform/text/rich_text.h"
#include "platform/text/text_field.h"
#include "platform/text/text_layout.h"
#include "support/scene_test.h"
#include "support/screen.h"

using namespace platform;

namespace {

using Text = SceneTest;

class TextDrawing : public SceneTest {
protected:
    /// The box around the pixels that have any of a channel.
    Bounds inkOf(std::uint8_t Color4B::*channel) {
        const Image& picture = m_screen.draw();
        Bounds ink;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (m_screen.pixel(x, y).*channel > 64) ink.include(Bounds::of({x * 1.0f, y * 1.0f, 1, 1}));
            }
        }
        return ink;
    }

    // Returns a copy, so that a picture can be kept and compared with one drawn later.
    std::vector<Color4B> pixels() {
        const Image& picture = m_screen.draw();
        return {picture.data(), picture.data() + picture.width() * picture.height()};
    }

    // With the anchor at the bottom left, the text's area extends right and up from the corner.
    static Label* addLabel(std::string_view text, float size, Vec2 corner = {100, 100}) {
        auto* label = add<Label>(scene(), text, HORDE_FONT, size);
        label->setAnchorPoint(kAnchorBottomLeft);
        label->setPosition(corner);
        return label;
    }

    Screen m_screen;
};

TEST(LineBreaking, BreaksBetweenWordsAndOnlyInsideThoseThatCannotFit) {
    struct Case {
        std::u32string text;
        float width;
        std::vector<std::u32string> lines;
    };
    // A width of 0 means no limit. Spaces at a break are dropped, but those after a newline stay,
    // and a final newline opens an empty last line. A word too long for a line starts on a fresh
    // one and is cut there; even a width below one character lets one through per line.
    const Case cases[] = {
        {U"", 5, {}},
        {U"eat the earth", 0, {U"eat the earth"}},
        {U"eat the earth", 7, {U"eat the", U"earth"}},
        {U"eat   the", 4, {U"eat", U"the"}},
        {U"a braaaains", 4, {U"a", U"braa", U"aain", U"s"}},
        {U"좀비가 지구를 먹는다", 8, {U"좀비가 지구를", U"먹는다"}},
        {U"a\n\n b\n", 5, {U"a", U"", U" b", U""}},
        {U"ab", 0.5f, {U"a", U"b"}},
    };
    for (const Case& test : cases) {
        std::vector<TextCell> cells;
        for (const char32_t character : test.text) {
            // Each cell is 1 wide, so a line's width equals its number of characters.
            cells.push_back({character, 1});
        }
        std::vector<std::u32string> lines;
        for (const TextLine& line : breakLines(cells, test.width)) {
            lines.push_back(test.text.substr(line.begin, line.end - line.begin));
            EXPECT_EQ(line.width, lines.back().size());
        }
        EXPECT_EQ(lines, test.lines) << "case " << &test - cases;
    }
}

TEST_F(Text, LabelsTakeTheirAreaOrElseTheirOwnSizeWithoutAWindow) {
    // A negative area acts like none: the label takes the size of its text.
    auto* label = create<Label>("좀비 horde", HORDE_FONT, 20, Size{-1, -1});
    const Size oneLine = label->getContentSize();
    EXPECT_NEAR(oneLine.width, 100, 10);
    EXPECT_NEAR(oneLine.height, 22, 3);

    // The text is about 100 wide, so a width of 70 breaks it into two lines. The 0 leaves the
    // height to the text.
    label->setArea({70, 0});
    EXPECT_EQ(label->getContentSize(), (Size{70, 2 * oneLine.height}));
    label->setArea({70, 10});
    EXPECT_EQ(label->getContentSize(), (Size{70, 10}));

    label->setArea({});
    // Neither byte forms a complete UTF-8 character; the label must still lay out its one line.
    label->setText("broken \xff\xec");
    EXPECT_EQ(label->getLineCount(), 1);
    label->setText("");
    EXPECT_EQ(label->getContentSize(), Size{});
}

TEST_F(Text, RichTextGivesItsOneRowWidthAndWrapsWordsAcrossElements) {
    auto* rich = create<RichText>();
    rich->addText({"eat bra", HORDE_FONT, 20});
    rich->addText({"ins", HORDE_FONT, 20});
    Node* spacer = create<Node>();
    spacer->setContentSize({10, 20});
    rich->addNode(spacer);
    rich->layOut();
    const auto widthOf = [](const char* text) { return create<Label>(text, HORDE_FONT, 20)->getContentSize().width; };
    EXPECT_NEAR(rich->getContentSize().width, widthOf("eat brains") + 10, 0.01);

    rich->setFitsContent(false);
    // The row has room for "eat bra", but "brains" is one word spread over two elements, so it
    // moves down whole and the spacer follows it.
    rich->setContentSize({widthOf("eat brai"), 30});
    rich->setRowHeight(30);
    rich->layOut();
    EXPECT_EQ(rich->getRowCount(), 2);
    EXPECT_NEAR(spacer->getPositionX(), widthOf("brains"), 0.01);
    // Rows are stacked down from the top of the 30 high box, so the second one starts at 30 - 2 *
    // 30 = -30.
    EXPECT_EQ(spacer->getPositionY(), -30);
}

TEST_F(Text, FieldsEditByCharacterAndObeyTheirDelegate) {
    struct NoDigits : TextFieldDelegate {
        // Returning true refuses the insertion.
        bool onTextFieldInsert(TextField&, std::string_view text) override { return text == "1"; }
    } delegate;
    auto* field = add<TextField>(scene(), "name", "", 20);
    field->setDelegate(&delegate);
    field->attach();

    field->insertText("a좀비");
    field->insertText("1");
    // Removes the whole last character, not one of its three bytes. Had the "1" been accepted,
    // only that would be gone.
    field->deleteBackward();
    EXPECT_EQ(field->getText(), "a좀");

    // The newline ends the input: what stands before it is kept, the rest is dropped and the field
    // detaches.
    field->insertText("z\nlost");
    EXPECT_EQ(field->getText(), "a좀z");
    EXPECT_FALSE(field->isAttached());

    field->attach();
    field->removeFromParent();
    step();
    EXPECT_EQ(TextField::getAttached(), nullptr);
}

TEST_F(TextDrawing, AFieldOffTheScreenStillReportsItsDrawing) {
    struct Counter : TextFieldDelegate {
        // Counts the call and always returns false.
        bool onTextFieldDraw(TextField&) override { return ++draws < 0; }
        int draws = 0;
    } counter;
    auto* field = add<TextField>(scene(), "", "", 32);
    // The screen is 960 high, so this lies above its top edge.
    field->setPosition(10, 1060);
    field->setDelegate(&counter);
    m_screen.draw();
    EXPECT_EQ(counter.draws, 1);
}

TEST_F(TextDrawing, ScaledTextIsAsSharpAsTextOfThatSizeOnceItRests) {
    Label* label = addLabel("Horde 좀비", 30);
    label->setOutline({255, 0, 0, 255}, 3);
    const auto atItsOwnSize = pixels();

    // 10 * 3 and 1 * 3 match the first label's size and outline, and the position has to snap to
    // the whole pixel (100, 100).
    label->setFontSize(10);
    label->setOutline({255, 0, 0, 255}, 1);
    label->setScale(3);
    label->setPosition(100.3f, 99.8f);
    // The first picture after the change need not be sharp yet; the one that pixels() draws next
    // must be.
    m_screen.draw();
    // Compared inside EXPECT_TRUE so that a failure does not print every pixel.
    EXPECT_TRUE(pixels() == atItsOwnSize);
}

TEST_F(TextDrawing, TheOutlineLiesEvenlyAboutTheGlyphAndFadesWithIt) {
    for (const char* text : {"j", "H", "좀"}) {
        Label* label = addLabel(text, 40);
        label->setColor({0, 255, 0});
        label->setOutline({255, 0, 0, 255}, 2);
        // The fill has no red and the outline no green, so each channel measures one of them
        // alone.
        const Bounds fill = inkOf(&Color4B::g);
        EXPECT_EQ(inkOf(&Color4B::r), (Bounds{fill.left - 2, fill.bottom - 2, fill.right + 2, fill.top + 2})) << text;

        // An opacity of 60 keeps even full red under the threshold of 64, provided that the
        // outline fades too.
        label->setOpacity(60);
        EXPECT_EQ(inkOf(&Color4B::r), Bounds{});
        label->removeFromParent();
    }
}

TEST_F(TextDrawing, TextIsAlignedInItsAreaAndDrawnEvenWhenThatIsTooLow) {
    Label* label = addLabel("HH", 20);
    label->setArea({200, 100});
    label->setAlignment(HAlign::Right, VAlign::Bottom);
    Bounds ink = inkOf(&Color4B::r);
    EXPECT_NEAR(ink.right, 298, 2);
    EXPECT_NEAR(ink.bottom, 104, 2);

    // The line is higher than 10, so it sticks out evenly above and below the area's centre, (200,
    // 105).
    label->setArea({200, 10});
    label->setAlignment(HAlign::Center, VAlign::Center);
    ink = inkOf(&Color4B::r);
    EXPECT_NEAR(ink.toRect().centre().x, 200, 1);
    EXPECT_NEAR(ink.toRect().centre().y, 105, 1.5);
}

TEST_F(TextDrawing, TextSurvivesTheAtlasFillingUp) {
    addLabel("Horde", 30);
    const auto before = pixels();
    const unsigned edition = GlyphAtlas::instance().getEdition();

    Label* flood = addLabel("", 128, {0, 500});
    // Black does not show in the picture, so the flood can stay in the scene for the final
    // comparison.
    flood->setColor(kBlack);
    // Each new size needs 52 new glyphs. The loop ends when the edition changes, or at size 64,
    // where the check below then fails.
    for (float size = 128; GlyphAtlas::instance().getEdition() == edition && size > 64; --size) {
        flood->setFontSize(size);
        flood->setText("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        m_screen.draw();
    }
    EXPECT_NE(GlyphAtlas::instance().getEdition(), edition);
    EXPECT_TRUE(pixels() == before);
}

}  // namespace
