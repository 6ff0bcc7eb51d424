#pragma once

#include "engine/engine_root.h"
#include "engine/screen.h"
#include "platform/scene/director.h"
#include "support/scene_test.h"
#include "support/test_environment.h"

/// A fixture with the engine's singletons and an empty running scene at the design size, in a test environment.
class EngineTest : public SceneTest {
protected:
    EngineTest() { initAppSizeInfo(); }
    // The scene goes first, since nodes use the singletons as they die.
    ~EngineTest() override { platform::Director::get().reset(); }

    TestEnvironment env;
    hxEngineRoot root;
};
