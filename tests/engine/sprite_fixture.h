#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/engine_root.h"
#include "engine/resources/resource_manager.h"
#include "engine/sprites/sprite_manager.h"
#include "platform/base/log.h"
#include "support/scene_test.h"

/// A running scene and an engine that knows the sprites "a", "b" and "c": the whole of a 64 x 32 picture each,
/// anchored at the centre. A test fails if it logs an error that it does not take.
class SpriteFixture : public SceneTest {
protected:
    SpriteFixture();
    ~SpriteFixture() override;

    static hxResourceManager& resources() { return *hxResourceManager::getInstance(); }
    static hxSpriteManager& sprites() { return *hxSpriteManager::getInstance(); }

    /// Returns the file's path.
    std::string writeFile(const std::string& name, const std::string& text) const;
    std::string pathOf(const std::string& name) const { return (m_folder / name).string(); }
    /// Loads a list made of these elements.
    void declare(const std::string& elements, bool preload = false);
    /// Builds a sprite and adds it to the scene.
    static hxGxSprite* show(const std::string& id);
    std::vector<std::string> takeErrors() { return std::exchange(m_errors, {}); }

private:
    hxEngineRoot m_engine;
    std::filesystem::path m_folder;
    std::vector<std::string> m_errors;
    platform::LogSink m_previousSink;
};
