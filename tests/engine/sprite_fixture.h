#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/resources/resource_manager.h"
#include "engine/sprites/sprite_manager.h"
#include "support/engine_test.h"

/// A running scene and an engine that knows the sprites "a", "b" and "c": the whole of a 64 x 32 picture each,
/// anchored at the centre. A test fails if it logs an error that it does not take.
class SpriteFixture : public EngineTest {
protected:
    SpriteFixture();
    ~SpriteFixture() override;

    static hxResourceManager& resources() { return *hxResourceManager::getInstance(); }
    static hxSpriteManager& sprites() { return *hxSpriteManager::getInstance(); }

    /// Loads a list made of these elements.
    void declare(const std::string& elements, bool preload = false);
    /// Builds a sprite and adds it to the scene.
    static hxGxSprite* show(const std::string& id);
    /// The errors logged since the last call.
    std::vector<std::string> takeErrors();

private:
    size_t m_errorsTaken = 0;
};
