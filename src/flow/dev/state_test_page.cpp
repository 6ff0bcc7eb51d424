/*
 * Shows the developers' configuration page beneath a bar with two buttons and the version.
 * enterTestPage switches to this state, whose init builds the bar and then the page. CONFIG swaps
 * the page for a fresh one, and BACK leaves by starting the game.
 */
#include "flow/dev/state_test_page.h"

#include "engine/engine_root.h"
#include "engine/logger.h"
#include "engine/screen.h"
#include "flow/dev/plain_button.h"
#include "flow/dev/test_page_config.h"
#include "flow/game.h"
#include "flow/states/state_switch.h"

using namespace platform;

namespace {

constexpr int kMainMenuZ = 10;
constexpr PlainButtonStyle kMainButton{"button.png", 32, {120, 40}};
constexpr Vec2 kConfigPosition{40, 90};
constexpr Vec2 kBackPosition{340, 90};
constexpr Vec2 kVersionPosition{320, 106};
constexpr int kVersionFontSize = 20;

}  // namespace

void enterTestPage() {
    hxGame::getInstance()->playSound("sound/snd_ding");
    switchState<hxStateTestPage>();
}

bool hxStateTestPage::init() {
    initMainMenu();
    setPage(kConfigPage);
    return true;
}

void hxStateTestPage::initMainMenu() {
    auto* layer = create<Layer>();
    // The page is added after the bar and again on each CONFIG press, so this higher z-order is
    // what keeps the bar on top.
    addChild(layer, kMainMenuZ);
    auto* menu = create<Menu>();
    layer->addChild(menu);
    const auto callback = [this](MenuItem* sender) { menuCallback(sender); };
    addPlainButton(menu, kConfigButton, kMainButton, "CONFIG", kConfigPosition * g_defaultScale.x, callback);
    addPlainButton(menu, kBackButton, kMainButton, "BACK", kBackPosition * g_defaultScale.x, callback);

    std::string version;
    std::string versionText;
    hxEngineRoot::getInstance()->getVersion(version);
    hxEngineRoot::getInstance()->getVersionString(versionText);
    Label* caption = makePlainLabel(version + "/" + versionText, getTextureFontSize(kVersionFontSize));
    caption->setPosition(kVersionPosition * g_defaultScale.x);
    layer->addChild(caption);
}

void hxStateTestPage::setPage(int page) {
    // m_page is a weak reference: the page belongs to the node tree, and removing it there lets it
    // go. A page number other than kConfigPage leaves nothing in its place.
    if (m_page) m_page->removeFromParent();
    m_page = page == kConfigPage ? initTestPageConfig() : nullptr;
}

Node* hxStateTestPage::initTestPageConfig() {
    auto* config = create<hxTestPageConfig>();
    // A page that fails to build comes back as null, and the bar remains usable without it.
    if (config) addChild(config, 0);
    return config;
}

void hxStateTestPage::menuCallback(MenuItem* sender) {
    hxLogger::log(LogLevel::Debug, "hxStateTestPage::menuCallback click=%d", sender->getLocalZOrder());
    hxGame& game = *hxGame::getInstance();
    if (sender->getLocalZOrder() == kConfigButton) {
        game.playSound("sound/snd_ding");
        // The first BACK press finds the flag false, sets it and starts the game. Nothing here
        // clears it, so later presses only get the refusal sound.
        setPage(kConfigPage);
    } else if (std::exchange(m_isBusy, true)) {
        game.playSound("sound/snd_menu_disable");
    } else {
        game.playSound("sound/snd_ding");
        game.startGame();
    }
}
