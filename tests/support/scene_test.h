#pragma once

#include <gtest/gtest.h>

#include "platform/base/geometry.h"
#include "platform/scene/scene.h"

/// A fixture with an empty running scene in a window of 640 x 960, stepped without drawing.
class SceneTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 30;

    SceneTest();
    ~SceneTest() override;

    static platform::Scene& scene();
    static void step(int frames = 1, float dt = kFrame);
    static void tap(platform::Vec2 location);

    /// Creates a node and adds it to the parent.
    template <class T = platform::Node, class... Args>
    static T* add(platform::Node& parent, Args&&... args) {
        T* node = platform::create<T>(std::forward<Args>(args)...);
        parent.addChild(node);
        return node;
    }
};
