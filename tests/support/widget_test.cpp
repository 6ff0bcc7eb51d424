/*
 * Sets up the hub without its usual start: the constructor loads the packed content, resets the
 * game data and reads the picture and sound lists that windows draw on. Tests then open a window
 * in the empty scene and work it through real taps, looking up buttons, labels and sprites in the
 * node tree.
 */
#include "support/widget_test.h"

#include "data/string_manager.h"
#include "engine/resources/resource_manager.h"
#include "flow/achievement_manager.h"
#include "flow/backbutton_action.h"
#include "platform/text/label.h"
#include "platform/widgets/menu_item.h"
#include "progress/language.h"

using namespace platform;

WidgetTest::WidgetTest() {
    env.usePackedContent();
    save().setLanguage(kLanguageEnglish);
    game.resetGameData();
    game.initShader();
    hxAchievementManager::getInstance()->init();
    for (const std::string list : {"ui", "ui_old", "playui", "play_icon", "inapp", "item", "sound"}) {
        hxResourceManager::getInstance()->loadResourceFile(list + "_res.xml", false);
    }
}

// The scene goes before the hub, as it does in the game.
WidgetTest::~WidgetTest() {
    Director::get().reset();
}

void WidgetTest::useLanguage(int language) {
    save().setLanguage(language);
    // Reads the texts again, since they were loaded for the previous language.
    hxStringManager::getInstance()->init();
}

void WidgetTest::useWindowSize(Size size) {
    Director::get().setWindowSize(size);
    // The app's size info is worked out anew once the director has its new size, and before a
    // scene is built on it.
    initAppSizeInfo();
    Director::get().replaceScene(create<Scene>());
    step();
}

void WidgetTest::press(int id) {
    const MenuItem* button = GameDriver::findButton(id);
    ASSERT_NE(button, nullptr) << "no button " << id;
    tap(GameDriver::centreOf(*button));
    step();
}

void WidgetTest::pressBack() {
    // Stands in for the game state that gets the back key when no window takes it, so reaching it
    // fails the test.
    struct : hxBackbuttonAction {
        void clickBackbutton() override { ADD_FAILURE() << "no window took the back key"; }
        int getBackButtonPriority() override { return 0; }
    } state;
    game.clickBackButton(&state);
    step();
}

std::vector<std::string> WidgetTest::textsIn(Node* root) {
    std::vector<std::string> texts;
    for (const Label* label : GameDriver::findAll<Label>(root))
        texts.push_back(label->getText());
    return texts;
}

std::vector<hxGxSprite*> WidgetTest::spritesIn(Node* root, const std::string& id) {
    std::vector<hxGxSprite*> sprites = GameDriver::findAll<hxGxSprite>(root);
    std::erase_if(sprites, [&id](const hxGxSprite* sprite) { return sprite->getSpriteName() != id; });
    return sprites;
}
