#include "engine/draw_order.h"
#include "support/engine_test.h"

namespace {

using EngineRootTest = EngineTest;

TEST_F(EngineRootTest, AUserValueKeepsWhatItsKeyFirstHeld) {
    int first = 0, second = 0;
    root.setUserValue("set", &first);
    root.setUserValue("set", &second);
    EXPECT_EQ(root.getUservalue("set"), &first);

    EXPECT_EQ(root.getUservalue("asked"), nullptr);
    root.setUserValue("asked", &first);
    EXPECT_EQ(root.getUservalue("asked"), nullptr);
}

TEST_F(EngineRootTest, ADestroyedBoxListenerIsForgotten) {
    struct Listener : hxEnginePopupListener {
        void clickPopupWindow(void*, int) override {}
    };
    {
        Listener listener;
        root.setUserValue("qmb:1", &listener);
        EXPECT_EQ(root.getUservalue("qmb:1"), static_cast<hxEnginePopupListener*>(&listener));
    }
    EXPECT_EQ(root.getUservalue("qmb:1"), nullptr);
}

TEST_F(EngineRootTest, ScalesFollowTheWindow) {
    platform::Director::get().setWindowSize({720, 1280});
    initAppSizeInfo();
    EXPECT_EQ(g_fillScale, (CVector2<float>{1.125f, 1.3333334f}));
    EXPECT_EQ(g_defaultScale, (CVector2<float>{1.125f, 1.125f}));
    EXPECT_EQ(getTextureFontSize(30), 33);
}

TEST(DrawOrder, MovesInTheStepsOfSinglePrecision) {
    const int origin = getNpcDrawPriority({0, 0});
    EXPECT_EQ(origin, 230982784);
    EXPECT_EQ(getNpcDrawPriority({10, 0}), origin - 16);
    EXPECT_EQ(getNpcDrawPriority({16, 0}), origin - 16);
    EXPECT_EQ(getNpcDrawPriority({0, 1}), origin - 10240);
    EXPECT_EQ(getCloudZOrder({10, 0}), 200010016);
    EXPECT_EQ(getCloudZOrder({0, 1}), 200010000 - 1024);
}

}  // namespace
