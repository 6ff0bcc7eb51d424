/*
 * Feeds touches and wheel turns into the input system and checks how the battle map moves, zooms
 * and reports taps. The fixture's helpers play a whole gesture from touch to release, so each test
 * can compare the map's position and scale before and after it.
 */
#include "battle/map/window_map.h"
#include "platform/input/input.h"
#include "support/engine_test.h"

using namespace platform;

namespace {

struct Camera : hxWindowMap {
    void onClicked(const Vec2& mapPos) override { taps.push_back(mapPos); }

    std::vector<Vec2> taps;
};

class CameraTest : public EngineTest {
protected:
    CameraTest() {
        auto* extent = create<Node>();
        extent->setContentSize({6400, 4800});
        camera->initMap(extent, 0);
        camera->setReceiveEvent();
        // Far enough from every edge that short drags are not cut off.
        camera->setMapPosition({-1000, -1000});
    }

    static Input& input() { return Director::get().input(); }

    static void drag(Vec2 perEvent, int events) {
        Vec2 finger{300, 400};
        input().touchBegan(finger);
        for (int i = 0; i < events; ++i) {
            input().touchMoved(finger += perEvent);
        }
        input().touchEnded(finger);
    }

    // The fingers stay symmetrical about (320, 480), so that point is the centre of the pinch
    // throughout.
    static void pinch(float fromGap, float toGap) {
        const auto fingers = [](float gap) {
            return std::vector<Input::Finger>{{0, {320 - gap / 2, 480}}, {1, {320 + gap / 2, 480}}};
        };
        input().touchesBegan(fingers(fromGap));
        input().touchesMoved(fingers(toGap));
        input().touchesEnded(fingers(toGap));
    }

    Camera* camera = add<Camera>(scene());
};

TEST_F(CameraTest, ATouchIsATapUntilItHasTravelledTenPoints) {
    drag({1, 0}, 9);
    // The finger lifts at (309, 400); with the map at (-1000, -1000) and a scale of 1 that is
    // (1309, 1400) on the map.
    EXPECT_EQ(camera->taps, (std::vector<Vec2>{{1309, 1400}}));
    EXPECT_EQ(camera->getPosition(), (Vec2{-1000, -1000}));

    drag({1, 0}, 11);
    EXPECT_EQ(camera->taps.size(), 1u);
    // The first ten points are used up in telling the drag from a tap, so eleven points move the
    // map by one.
    EXPECT_EQ(camera->getPosition(), (Vec2{-999, -1000}));
}

TEST_F(CameraTest, ADragStopsAtTheEdgesAndKeepsToTheAllowedAxis) {
    camera->setMoveMapOption(hxWindowMap::kMoveHorizontally);
    drag({100, 100}, 20);
    EXPECT_EQ(camera->getPosition(), (Vec2{0, -1000}));
    drag({-1000, 0}, 20);
    // The lower limit is the view's width of 640 less the map's 6400, which puts the map's right
    // edge at the view's.
    EXPECT_EQ(camera->getPosition(), (Vec2{640 - 6400, -1000}));
}

TEST_F(CameraTest, APinchZoomsAboutTheFingersWithinTheLimits) {
    const Vec2 held = camera->getMapPosByScreenPos({320, 480});
    pinch(300, 200);
    EXPECT_NEAR(camera->getScale(), 1 - 0.2f * 1.15f, 1e-4);
    EXPECT_NEAR(camera->getScreenPosByMapPos(held).distanceTo({320, 480}), 0, 0.01);
    EXPECT_TRUE(camera->taps.empty());

    pinch(600, 10);
    EXPECT_EQ(camera->getScale(), 0.5f);
    pinch(10, 600);
    EXPECT_EQ(camera->getScale(), 1.0f);
}

TEST_F(CameraTest, TheWheelZoomsAboutThePointer) {
    const Vec2 pointed = camera->getMapPosByScreenPos({100, 700});
    // The pointer is off the centre, so a zoom about the middle of the screen would shift the
    // point and fail.
    input().wheelTurned({100, 700}, -3);
    EXPECT_LT(camera->getScale(), 0.8f);
    EXPECT_NEAR(camera->getScreenPosByMapPos(pointed).distanceTo({100, 700}), 0, 0.01);
}

TEST_F(CameraTest, AFlickGlidesForAMoment) {
    camera->scheduleUpdate();
    drag({30, 0}, 10);
    const float released = camera->getPositionX();
    // The glide lasts (150 - 100) / 240, or about 0.2 seconds, and covers (150² - 100²) / 480, or
    // about 26 points; moving in whole frames adds a little.
    step(60);
    // From 150 points a second down to 100, at 240 a second squared.
    EXPECT_NEAR(camera->getPositionX() - released, 28, 4);
}

}  // namespace
