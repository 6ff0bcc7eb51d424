/*
 * Draws small scenes and reads single pixels back, with y counted upwards from the bottom as in
 * the scene. Pictures writes a four-coloured PNG and offers helpers that add sprites and boxes;
 * its own tests start without a screen. Drawing adds a screen for the length of the test. Most
 * tests follow one path: build nodes, call draw(), then compare pixels at the edges where a
 * mistake would show, or the renderer's counts of calls and quads.
 */
#include <gmock/gmock.h>

#include "platform/render/color_layer.h"
#include "platform/render/mesh.h"
#include "platform/render/shape_node.h"
#include "platform/render/texture_cache.h"
#include "platform/text/atlas_label.h"
#include "platform/text/label.h"
#include "platform/widgets/progress_timer.h"
#include "support/scene_test.h"
#include "support/screen.h"
#include "support/temp_folder.h"

using namespace platform;

namespace {

// What a pixel reads as where nothing was drawn: opaque black.
constexpr Color4B kNothing{0, 0, 0, 255};
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kPaper{255, 255, 255, 255};

// Allows a difference of 2 in each channel for rounding in blending, and leaves alpha out. The
// plus signs in the message turn the bytes into ints, which would otherwise print as characters.
MATCHER_P(LooksLike, expected, "") {
    *result_listener << "which is " << +arg.r << ", " << +arg.g << ", " << +arg.b;
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b)}) <= 2;
}

/// Offers a 40 x 40 picture: red and green above, blue and half-transparent white below.
class Pictures : public SceneTest {
protected:
    Pictures() {
        Image image(40, 40);
        for (int i = 0; i < 40 * 40; ++i) {
            // Column is i % 40 and row i / 40, with row 0 at the top: i = 25 is column 25 of row
            // 0, green; i = 810 is column 10 of row 20, blue.
            const bool left = i % 40 < 20;
            image.data()[i] = i / 40 < 20 ? (left ? kRed : kGreen) : (left ? kBlue : Color4B{255, 255, 255, 128});
        }
        image.savePng(m_file);
    }
    // The cache is shared by the whole program, so it is emptied for the next test. In Drawing the
    // screen is already gone by then, as a derived class's members are destroyed first.
    ~Pictures() override { TextureCache::instance().clear(); }

    // The part is measured from the picture's top left, the corner from the scene's bottom left:
    // {20, 0, 20, 20} cuts out the green quarter.
    Sprite* addSprite(Vec2 corner, Rect part = {0, 0, 40, 40}) {
        auto* sprite = add<Sprite>(scene(), m_file, part);
        sprite->setAnchorPoint(kAnchorBottomLeft);
        sprite->setPosition(corner);
        return sprite;
    }

    // The box is relative to its parent, so {50, 50, ...} inside a box at 100, 100 starts at 150,
    // 150.
    static ColorLayer* addBox(Node& parent, Rect box, Color4B color) {
        auto* layer = add<ColorLayer>(parent, color, box.size());
        layer->setPosition(box.origin());
        return layer;
    }

    // Must stand before m_file, whose initialiser already asks the folder for a path.
    TempFolder m_folder;
    const std::string m_file = m_folder.pathOf("quarters.png");
};

class Drawing : public Pictures {
protected:
    Screen m_screen;
};

/// Draws through a function, as a node with a draw command does.
struct Painter : Node {
    // The function is kept and called at each draw, so whatever a lambda captures by reference has
    // to live until the last one.
    bool init(std::function<void(Renderer&, const Affine&)> function) {
        paint = std::move(function);
        return true;
    }
    void draw(Renderer& renderer, const Affine& toWorld) override { paint(renderer, toWorld); }

    std::function<void(Renderer&, const Affine&)> paint;
};

TEST_F(Pictures, HaveTheirSizeWithoutAWindow) {
    EXPECT_EQ(create<Sprite>(m_file)->getContentSize(), (Size{40, 40}));
    EXPECT_EQ(create<Sprite>()->getContentSize(), Size{});
    // A missing file and a file that is no picture, here a font, both give a null pointer instead
    // of an empty sprite.
    EXPECT_EQ(create<Sprite>("no such file.png"), nullptr);
    EXPECT_EQ(create<Sprite>(HORDE_FONT), nullptr);
}

TEST_F(Pictures, StayLoadedOnceForAsLongAsASpriteShowsThem) {
    TextureCache& cache = TextureCache::instance();
    Sprite* sprite = addSprite({});
    step();
    const Weak<Texture> texture = sprite->getTexture();

    // The cache forgets the name, but the sprite still holds the texture. Loading the file again
    // must find that living texture, not make a second one.
    cache.remove(m_file);
    EXPECT_FALSE(cache.contains(m_file));
    ASSERT_TRUE(texture);
    EXPECT_EQ(cache.load(m_file), texture.get());

    // With the cache's hold gone again the sprite is the last owner, so removing it destroys the
    // texture and empties the weak pointer.
    cache.remove(texture.get());
    sprite->removeFromParent();
    EXPECT_FALSE(texture);
}

TEST_F(Pictures, OutliveTheirWindow) {
    addSprite({});
    // The second pass shows the same sprite on a new screen, after the first one was destroyed.
    for (int opening = 0; opening < 2; ++opening) {
        Screen screen;
        screen.draw();
        EXPECT_THAT(screen.pixel(10, 30), LooksLike(kRed));
    }
}

TEST_F(Drawing, SpritesShowTheirRectangleUprightOrFlipped) {
    addSprite({0, 0});
    addSprite({100, 0})->setFlippedX(true);
    addSprite({200, 0})->setFlippedY(true);
    addSprite({300, 0}, {20, 0, 20, 20});
    m_screen.draw();

    EXPECT_THAT(m_screen.pixel(10, 30), LooksLike(kRed));
    EXPECT_THAT(m_screen.pixel(110, 30), LooksLike(kGreen));
    EXPECT_THAT(m_screen.pixel(210, 30), LooksLike(kBlue));
    EXPECT_THAT(m_screen.pixel(310, 10), LooksLike(kGreen));
    // The part is 20 high and is not stretched to the picture's 40, so nothing lies at height 30.
    EXPECT_THAT(m_screen.pixel(310, 30), LooksLike(kNothing));
}

TEST_F(Drawing, BlendsPremultipliedColours) {
    addBox(scene(), {0, 0, 640, 40}, {100, 100, 100, 255});
    addSprite({0, 0});
    addSprite({100, 0})->setOpacity(128);
    addSprite({200, 0})->setBlend({BlendFactor::One, BlendFactor::One});
    addSprite({300, 0})->setBlend({BlendFactor::DstColor, BlendFactor::OneMinusSrcAlpha});
    addSprite({400, 0})->setColor({128, 255, 255});
    m_screen.draw();

    // Half-transparent white over grey 100: 128 + 100 * (1 - 128 / 255) is 178. Red at opacity 128
    // gives the same 178 in its red channel and 50 in the others.
    EXPECT_THAT(m_screen.pixel(30, 10), LooksLike(Color4B{178, 178, 178}));
    EXPECT_THAT(m_screen.pixel(110, 30), LooksLike(Color4B{178, 50, 50}));
    // Adding 255 and 100 stops at 255. The next blend multiplies instead: 255 * 100 / 255 is 100
    // for red and 0 for the others, and the opaque source keeps nothing of the ground.
    EXPECT_THAT(m_screen.pixel(210, 30), LooksLike(Color4B{255, 100, 100}));
    EXPECT_THAT(m_screen.pixel(310, 30), LooksLike(Color4B{100, 0, 0}));
    EXPECT_THAT(m_screen.pixel(410, 30), LooksLike(Color4B{128, 0, 0}));
}

TEST_F(Drawing, TheGreyShaderGreysOnlyItsOwnSpriteAndABrokenOneIsIgnored) {
    const Retained<Shader> grey = Shader::fromFile(HORDE_TESTS_DIR "/../content/shaders/greyScale.fsh");
    addSprite({0, 0})->setShader(grey.get());
    addSprite({100, 0});
    addSprite({200, 0})->setShader(retainNew<Shader>("nonsense").get());
    m_screen.draw();

    // 76 is 0.299 of 255, the usual weight of red in a grey. The plain sprite drawn after it must
    // stay red.
    EXPECT_THAT(m_screen.pixel(10, 30), LooksLike(Color4B{76, 76, 76}));
    EXPECT_THAT(m_screen.pixel(110, 30), LooksLike(kRed));
    EXPECT_THAT(m_screen.pixel(210, 30), LooksLike(kRed));
}

TEST_F(Drawing, ClipsNestAndEnd) {
    Node* outer = addBox(scene(), {100, 100, 100, 100}, kBlue);
    Node* inner = addBox(*outer, {50, 50, 100, 100}, kGreen);
    // Reaches far beyond both boxes, from -350, 175 in the scene, so that its visible edges are
    // those of the clips.
    addBox(*inner, {-500, 25, 1000, 1000}, kRed);
    outer->setClipping(true);
    inner->setClipping(true);
    addBox(scene(), {300, 300, 10, 10}, kPaper);
    m_screen.draw();

    // The inner clip begins at 150 and the outer one ends at 200, so red fills just what both
    // allow. The last box shows that clipping ends with its node.
    EXPECT_THAT(m_screen.pixel(149, 190), LooksLike(kBlue));
    EXPECT_THAT(m_screen.pixel(150, 190), LooksLike(kRed));
    EXPECT_THAT(m_screen.pixel(199, 199), LooksLike(kRed));
    EXPECT_THAT(m_screen.pixel(200, 199), LooksLike(kNothing));
    EXPECT_THAT(m_screen.pixel(305, 305), LooksLike(kPaper));
}

TEST_F(Drawing, AViewportScalesThePictureAndItsClips) {
    Node* window = addBox(scene(), {200, 200, 100, 100}, kBlue);
    addBox(*window, {50, -500, 1000, 1000}, kRed);
    window->setClipping(true);
    // Halves the scene and moves it 100 to the right: the box from 200 to 300 lands between 100 +
    // 200 / 2 = 200 and 100 + 300 / 2 = 250, and its clip has to move along.
    m_screen.renderer().setViewport({100, 0, 320, 480});
    m_screen.draw();

    EXPECT_THAT(m_screen.pixel(200, 100), LooksLike(kBlue));
    EXPECT_THAT(m_screen.pixel(249, 149), LooksLike(kRed));
    EXPECT_THAT(m_screen.pixel(250, 149), LooksLike(kNothing));
}

TEST_F(Drawing, TwoThousandSpritesOfOneAtlasTakeOneCallAndUnseenOnesNone) {
    for (int i = 0; i < 2000; ++i) {
        addSprite({static_cast<float>(i % 600), static_cast<float>(i % 900)}, {i % 2 * 20.0f, 0, 20, 20});
        // Lies wholly left of the screen. If it were drawn it would raise the quad count and break
        // the sprites' single call.
        addBox(scene(), {-50, 0, 50, 50}, kPaper);
    }
    m_screen.draw();
    EXPECT_EQ(m_screen.renderer().getDrawCalls(), 1);
    EXPECT_EQ(m_screen.renderer().getStats().quads, 2000);
}

TEST_F(Drawing, MoreQuadsThanIndicesReachAreSplit) {
    // 20,000 quads have 80,000 vertices, more than the 65,536 that 16-bit indices can tell apart.
    // The green quad comes last, so it shows that the second call starts at the right vertex.
    std::vector<Quad> quads(20000, makeQuad({0, 0, 1, 1}, {}, kRed));
    quads.back() = makeQuad({10, 10, 1, 1}, {}, kGreen);
    add<Painter>(scene(), [&](Renderer& renderer, const Affine& toWorld) { renderer.drawQuads(quads, {}, toWorld); });
    m_screen.draw();
    EXPECT_EQ(m_screen.renderer().getDrawCalls(), 2);
    EXPECT_THAT(m_screen.pixel(10, 10), LooksLike(kGreen));
}

TEST_F(Drawing, BoardsShareCallsButWhatOverlapsKeepsItsOrder) {
    // Nine rows, 90 high at steps of 100, do not overlap each other, so their boxes, pictures and
    // texts can be gathered into three calls. Each label has its own size, 20 to 28, and they
    // still share one.
    for (float y = 0; y < 900; y += 100) {
        addBox(scene(), {0, y, 300, 90}, kBlue);
        addSprite({10, y + 10});
        add<Label>(scene(), "Level 3", "", 20 + y / 100)->setPosition(70, y + 40);
    }
    m_screen.draw();
    EXPECT_EQ(m_screen.renderer().getDrawCalls(), 3);

    // This box covers the first row's sprite, so it must be drawn after it and may not join the
    // earlier boxes.
    addBox(scene(), {0, 0, 30, 90}, kPaper);
    m_screen.draw();
    EXPECT_THAT(m_screen.pixel(20, 40), LooksLike(kPaper));
    EXPECT_THAT(m_screen.pixel(20, 140), LooksLike(kRed));
}

TEST_F(Drawing, MeshesAndCommandsKeepTheirPlaceAndTransform) {
    Mesh mesh;
    mesh.setQuads(std::array<Quad, 1>{makeQuad({0, 0, 40, 40}, {}, kPaper)});
    mesh.setIndices(kQuadIndices);

    addBox(scene(), {0, 0, 640, 100}, kPaper);
    add<Painter>(scene(), [&](Renderer& renderer, const Affine& toWorld) {
        renderer.drawMesh(mesh, 0, 1, {TextureCache::instance().load(m_file)}, toWorld);
        // The command receives the node's transform too, so the triangle's corner 0, 0 falls on
        // the mesh's, at 100, 0.
        renderer.runCommand(toWorld, [] {
            Renderer::current()->fillPolygon(std::array<Vec2, 3>{{{0, 0}, {20, 0}, {0, 20}}}, {0, 1, 0, 1});
        });
    })->setPosition(100, 0);
    addBox(scene(), {120, 20, 20, 20}, kBlue);
    m_screen.draw();

    // The pixels follow the order of drawing: the mesh over the white box, the triangle over the
    // mesh, and the blue box over the picture's white quarter. At 116, 16 the triangle has ended,
    // as 16 + 16 exceeds 20, and the picture's own blue shows.
    EXPECT_THAT(m_screen.pixel(110, 30), LooksLike(kRed));
    EXPECT_THAT(m_screen.pixel(103, 3), LooksLike(kGreen));
    EXPECT_THAT(m_screen.pixel(116, 16), LooksLike(kBlue));
    EXPECT_THAT(m_screen.pixel(130, 30), LooksLike(kBlue));
}

TEST_F(Drawing, ShapesHaveTheirWidthAndBorder) {
    auto* shapes = add<ShapeNode>(scene());
    shapes->addLine({10, 10}, {100, 10}, {1, 1, 1, 1});
    shapes->addCircle({200, 200}, 50, 32, {1, 0, 0, 1}, 4, {0, 0, 1, 1});
    m_screen.draw();

    // The line at height 10 fills the pixel rows 9 and 10, one unit to either side.
    EXPECT_THAT(m_screen.pixel(50, 9), LooksLike(kPaper));
    EXPECT_THAT(m_screen.pixel(50, 10), LooksLike(kPaper));
    EXPECT_THAT(m_screen.pixel(50, 11), LooksLike(kNothing));
    EXPECT_THAT(m_screen.pixel(220, 220), LooksLike(kRed));
    // 35 across and 35 up is 49.5 from the centre, on the border of a circle of radius 50; 45 each
    // way is 63.6, outside it.
    EXPECT_THAT(m_screen.pixel(235, 235), LooksLike(kBlue));
    EXPECT_THAT(m_screen.pixel(245, 245), LooksLike(kNothing));
}

TEST_F(Drawing, ProgressTimersUncoverThePicture) {
    struct Case {
        ProgressTimer::Type type;
        bool reverse;
        float percentage;
        std::array<Color4B, 3> expected;  // Top left, top right, bottom left.
    };
    using enum ProgressTimer::Type;
    // A bar at 250 percent counts as full, and NAN shows nothing. A radial timer starts at the top
    // and runs clockwise: 25 percent is the top right quarter, 75 leaves out the top left, and in
    // reverse 25 is the top left.
    const Case cases[] = {
        {Bar, false, 50, {kRed, kNothing, kBlue}},         {Bar, false, 250, {kRed, kGreen, kBlue}},
        {Bar, false, NAN, {kNothing, kNothing, kNothing}}, {Radial, false, 25, {kNothing, kGreen, kNothing}},
        {Radial, false, 75, {kNothing, kGreen, kBlue}},    {Radial, true, 25, {kRed, kNothing, kNothing}},
        {Radial, true, 100, {kRed, kGreen, kBlue}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        auto* timer = add<ProgressTimer>(scene(), create<Sprite>(m_file));
        timer->setPosition(20, 20);
        timer->setType(test.type);
        timer->setReverseDirection(test.reverse);
        timer->setPercentage(test.percentage);
        timer->setBarChangeRate({1, 0});
        // Bars grow from the left edge; radial timers keep their default midpoint.
        if (test.type == Bar) timer->setMidpoint({0, 0});
        m_screen.draw();

        // Each point lies a few degrees before the end of its quarter in clockwise order, so a
        // sweep that stops short is noticed.
        EXPECT_THAT(m_screen.pixel(17, 37), LooksLike(test.expected[0]));
        EXPECT_THAT(m_screen.pixel(37, 23), LooksLike(test.expected[1]));
        EXPECT_THAT(m_screen.pixel(2, 17), LooksLike(test.expected[2]));
        // Otherwise the next case would be drawn over this one.
        timer->removeFromParent();
    }
}

TEST_F(Drawing, AtlasLabelsCutCellsRowByRowAndSkipUnknownCharacters) {
    // Cells are counted from '/': '/' is red, '0' green, '1' blue. The '-' comes before '/', so it
    // has no cell, yet it keeps its width: 4 * 20 = 80.
    auto* label = add<AtlasLabel>(scene(), "1-/0", m_file, 20, 20, '/');
    m_screen.draw();

    EXPECT_EQ(label->getContentSize(), (Size{80, 20}));
    EXPECT_THAT(m_screen.pixel(10, 10), LooksLike(kBlue));
    EXPECT_THAT(m_screen.pixel(30, 10), LooksLike(kNothing));
    EXPECT_THAT(m_screen.pixel(50, 10), LooksLike(kRed));
    EXPECT_THAT(m_screen.pixel(70, 10), LooksLike(kGreen));
}

}  // namespace
