#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "driver/game_driver.h"
#include "engine/sprites/gx_sprite.h"
#include "flow/game.h"
#include "progress/save.h"
#include "support/engine_test.h"

/// The hub with the packed sheets and interface pictures over an empty scene, for trying one window without the rest of
/// the game.
class WidgetTest : public EngineTest {
protected:
    WidgetTest();
    ~WidgetTest() override;

    void useLanguage(int language);
    /// Replaces the scene with an empty one of that size.
    static void useWindowSize(platform::Size size);

    /// Taps the middle of the front-most button with that menu id, which must be there, and lets a frame pass.
    static void press(int id);
    void pressBack();

    /// The texts of the labels, and the sprites of one id, under `root` or else in the scene, in drawing order.
    static std::vector<std::string> textsIn(platform::Node* root = nullptr);
    static std::vector<hxGxSprite*> spritesIn(platform::Node* root, const std::string& id);

    static hxSave& save() { return *hxSave::getInstance(); }
    static hxGameProgressData& progress() { return save().getGameProgressDataRef(); }

    hxGame game;
};
