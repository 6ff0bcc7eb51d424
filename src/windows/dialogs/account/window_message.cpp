/*
 * Shows the gift list under a single tab and marks the tab while gifts wait. Choosing the tab
 * replaces the content with a new hxWindowGift, which requests the list again. initSubMenus has to
 * run before selectSubMenu, which uses the tab button. The mark follows g_gift_size, which the
 * gift content sets.
 */
#include "windows/dialogs/account/window_message.h"

#include "data/string_manager.h"
#include "hud/modal_frame.h"
#include "online/gift_data.h"
#include "windows/dialogs/account/window_gift.h"

using namespace platform;

void hxWindowMessage::initWindow() {
    initFrame();
    initSubMenus();
    selectSubMenu(kGiftTab);
    scheduleUpdate();
}

void hxWindowMessage::initSubMenus() {
    auto* menu = create<Menu>();
    addChild(menu, kButtonMenuZ);
    m_tabButton = addSubmenuTab(menu, getText("sub_menu_0"), kGiftTab, {0, 26},
                                onClick("hxWindowMessage", &hxWindowMessage::menuCallback));
    m_newMark = NewMark(m_tabButton, {107, 82});
}

void hxWindowMessage::selectSubMenu(int /*tab*/) {
    m_tabButton->selected();
    if (m_content) m_content->removeFromParent();
    m_newMarkTimer = {};
    updateSubmenuNewMark(0);

    auto* gifts = create<hxWindowGift>();
    addChild(gifts);
    gifts->initWindow(getCommonBgPos());
    m_content = gifts;
}

void hxWindowMessage::updateSubmenuNewMark(float dt) {
    // The count is read only when the timer is due, so the mark can trail the list a little.
    if (m_newMarkTimer.isDue(dt)) m_newMark.setShown(g_gift_size > 0);
}

void hxWindowMessage::menuCallback(int id) {
    if (id != kGiftTab) return;
    ui::playSound(ui::kSoundDing);
    selectSubMenu(id);
}
