/*
 * Draws small scenes into a Screen and compares chosen pixels with exact colours. Each test places
 * one node, draws, then reads pixels just inside and outside the expected shape. World y points
 * up, and a picture with no declared centre hangs from its top left corner.
 */
#include "engine/renderer.h"
#include "sprite_fixture.h"
#include "support/screen.h"

using namespace platform;

namespace {

constexpr Color4B kNothing{0, 0, 0, 255};
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};

class SpriteDrawing : public SpriteFixture {
protected:
    Screen m_screen;
};

TEST_F(SpriteDrawing, AllFourKindsNestAnimateAndMirror) {
    Image atlas(20, 10);
    for (int i = 0; i < 20 * 10; ++i) {
        atlas.data()[i] = i % 20 < 10 ? kRed : kBlue;
    }
    atlas.savePng(env.package.pathOf("res/atlas.png"));
    declare(R"(<sprite id="red" texturename="atlas.png" sw="10"/>
               <sprite id="blue" texturename="atlas.png" sx="10" sw="10"/>
               <anisprite id="blink"><anidata sprite="red"/><anidata sprite="blue" frame="1"/></anisprite>
               <spriteframe id="raised"><sprite id="blink" pos="0,50"/></spriteframe>
               <spritelist id="unit"><listdata id="on" sprite="raised"/><listdata id="off" sprite="red"/></spritelist>)");
    hxGxSprite* unit = show("unit");
    unit->setPosition(100, 100);
    m_screen.draw();
    // The frame lifts the picture by 50, so it covers x 100 to 110 and y 140 to 150.
    EXPECT_EQ(m_screen.pixel(105, 145), kRed);
    // The "off" member would cover y 90 to 100, but it is not the current state.
    EXPECT_EQ(m_screen.pixel(105, 95), kNothing);

    unit->setFlipX(true);
    step(1, 2);
    m_screen.draw();
    // Mirrored about x = 100, the picture now covers x 90 to 100, and two seconds have brought the
    // blue key.
    EXPECT_EQ(m_screen.pixel(95, 145), kBlue);
    EXPECT_EQ(m_screen.pixel(105, 145), kNothing);
}

TEST_F(SpriteDrawing, ASectorEndsAtTheTopOfItsDisc) {
    struct Dial : Node {
        void draw(Renderer& renderer, const Affine& toWorld) override {
            renderer.runCommand(toWorld, [] {
                hxRenderer::getInstance()->fillRect({-50, -50, 50, 0}, {0, 0, 1, 1});
                hxRenderer::getInstance()->fillCircle({0, 0}, 40, {1, 0, 0, 1}, 0.25f, 65);
            });
        }
    };
    add<Dial>(scene())->setPosition(100, 100);
    m_screen.draw();
    // A quarter of the disc is the upper left one, ending at twelve o'clock.
    EXPECT_EQ(m_screen.pixel(85, 115), kRed);
    EXPECT_EQ(m_screen.pixel(115, 115), kNothing);
    EXPECT_EQ(m_screen.pixel(85, 85), kBlue);
}

TEST_F(SpriteDrawing, OutlinesAreHollowAndALineThroughPointsStaysOpen) {
    struct Sketch : Node {
        void draw(Renderer& renderer, const Affine& toWorld) override {
            renderer.runCommand(toWorld, [] {
                constexpr hxColorF kInk{1, 0, 0, 1};
                const Vec2 hook[] = {{200, 0}, {240, 0}, {240, 40}, {200, 40}};
                hxRenderer::getInstance()->drawRect({0, 0, 40, 40}, kInk);
                hxRenderer::getInstance()->drawCircle({120, 20}, 20, kInk, 64);
                hxRenderer::getInstance()->drawLines(hook, kInk);
            });
        }
    };
    // The half pixel puts straight lines on pixel centres, and row 122 cuts the shapes at local y
    // 22.
    add<Sketch>(scene())->setPosition(100.5f, 100.5f);
    m_screen.draw();
    std::vector<int> inked;
    for (int x = 0; x < 400; ++x) {
        if (m_screen.pixel(x, 122) == kRed) inked.push_back(x);
    }
    // Rectangle and circle give two sides each. The open line gives only 340, because nothing
    // joins its ends at x 300.
    EXPECT_THAT(inked, testing::ElementsAre(100, 140, 200, 240, 340));
}

}  // namespace
