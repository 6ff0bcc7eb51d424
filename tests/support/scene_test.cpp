/*
 * Drives the one global Director for a test: the constructor gives it a window size and a scene,
 * and the destructor resets it for the next test.
 */
#include "support/scene_test.h"

#include "platform/scene/director.h"

using namespace platform;

SceneTest::SceneTest() {
    Director::get().setWindowSize({640, 960});
    Director::get().replaceScene(create<Scene>());
    // Lets the new scene take over, since scene() dereferences the running one.
    step();
}

SceneTest::~SceneTest() {
    Director::get().reset();
}

Scene& SceneTest::scene() {
    return *Director::get().getRunningScene();
}

void SceneTest::step(int frames, float dt) {
    for (int frame = 0; frame < frames; ++frame) {
        Director::get().stepFrame(dt);
    }
}

void SceneTest::tap(Vec2 location) {
    Director::get().input().touchBegan(location);
    Director::get().input().touchEnded(location);
}
