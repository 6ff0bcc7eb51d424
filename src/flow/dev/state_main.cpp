/*
 * Puts a single button on an otherwise empty layer. A press passes through menuCallback to
 * enterTestPage, which replaces this state.
 */
#include "flow/dev/state_main.h"

#include "engine/logger.h"
#include "engine/screen.h"
#include "engine/ui/widget_makers.h"
#include "flow/dev/state_test_page.h"

using namespace platform;

namespace {

constexpr int kMenuZ = 1000;
constexpr int kTestButton = 0;
constexpr float kButtonX = 100;
constexpr std::uint8_t kFaint = 25;

}  // namespace

bool hxStateMain::init() {
    initTestPage();
    scheduleUpdate();
    return true;
}

void hxStateMain::initTestPage() {
    auto* menu = create<Menu>();
    addChild(menu, kMenuZ);
    MenuItem* button = addTextButton(menu, kTestButton, "TEST", {kButtonX * g_defaultScale.x, getContentSize().height},
                                     [this](MenuItem* sender) { menuCallback(sender); });
    button->setScale(g_defaultScale.x);
    // The fading is applied to the button's images one by one, at 25 of 255, or about a tenth of
    // full opacity.
    for (Node* image : button->getChildren()) {
        image->setOpacity(kFaint);
    }
}

void hxStateMain::menuCallback(MenuItem* sender) {
    hxLogger::log(LogLevel::Debug, "hxStateMain::menuCallback click=%d", sender->getLocalZOrder());
    // The item's z-order doubles as its button id.
    if (sender->getLocalZOrder() == kTestButton) enterTestPage();
}
