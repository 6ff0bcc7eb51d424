/*
 * Shows one owned item with its description, its refund, a sell button and, while it is worn, a
 * release button. The item is known by its unique index, and item() looks it up anew at each use.
 * Selling takes two steps: clickSellItem asks, and the answer arrives in clickPopupWindow, which
 * lets doSellItem pay and close the window. Releasing keeps the window open and rebuilds the icon
 * and the buttons.
 */
#include "windows/dialogs/game/window_item_info.h"

#include "battle/unit/default_object.h"
#include "data/item_data.h"
#include "data/item_display.h"
#include "data/string_manager.h"
#include "hud/game_ui_bottom.h"
#include "hud/layer_show_get_bonus.h"
#include "progress/language.h"
#include "progress/save.h"
#include "windows/dialogs/widget_builders.h"

using namespace platform;

namespace {

constexpr char kName[] = "hxWindowItemInfo";
constexpr float kRewardSeconds = 1.5f;
constexpr float kNoteWidth = 574;
constexpr Color3B kGreen{0, 255, 0};

void refreshItemPage() {
    // Does nothing while there is no bottom bar.
    if (g_gameUiBottom) g_gameUiBottom->updateCurrentMenu(BottomPage::Item);
}

}  // namespace

void hxWindowItemInfo::initWindow(long long uniqueIndex) {
    m_uniqueIndex = uniqueIndex;
    initFrame();
    initItemInfo();
    updateMenuButton();
    updateItemInfo();
    addOkButton();
    addCancelButton();
}

// The reference belongs to the current inventory entry, so do not hold it across a removal.
// doSellItem no longer calls this once the item is removed.
const hxItemInventoryData& hxWindowItemInfo::item() const {
    return playerRecord().getItemInventory(m_uniqueIndex);
}

void hxWindowItemInfo::initItemInfo() {
    // Without a row in the item data there is nothing to describe, and m_refund stays at its
    // default.
    if (item().getItemData().index < 0) return;
    const bool isKorean = hxSave::getInstance()->getLanguage() == kLanguageKorean;
    addText(item().getDesc(isKorean), {.size = isKorean ? 20 : 18, .area = {400, 0}, .vAlign = VAlign::Center},
            {144, -74}, kAnchorLeft);
    addText(getText("desc_item_info"), {.size = 22, .color = kGreen, .area = {kNoteWidth, 96}}, {kMargin, -140});
    addText(getText("desc_item_info_1") + "|" + getText("desc_item_sell_0"),
            {.size = 22, .color = kYellow, .area = {kNoteWidth, 0}}, {kMargin, -224});
    addText(getText("desc_item_sell_1"), {.size = 22, .area = {300, 96}}, {kMargin, -370});

    // Worked out once and kept: the tag shows the same amount that doSellItem pays, and the sale
    // needs no lookup after the item is gone.
    m_refund = item().getRefundAsset();
    if (hxGxSprite* tag = makeRequireAssetLayer(m_refund, "")) {
        ui::place(this, tag, {.at = fromFrame(kMargin, -400), .anchor = kAnchorTopLeft, .scale = ui::scale()});
    }
}

void hxWindowItemInfo::updateItemInfo() {
    // The old icon goes before the row is tested, so an item without a row is left with no icon
    // rather than an outdated one.
    if (m_icon) m_icon->removeFromParent();
    const hxItemData row = item().getItemData();
    if (row.index < 0) return;
    m_icon = ui::place(this,
                       makeItemDataIcon(row, item().itemGrade, item().itemLevel, false,
                                        playerRecord().getEquippedZombieId(m_uniqueIndex)),
                       {.at = fromFrame(kMargin, -30), .anchor = kAnchorTopLeft, .scale = ui::scale(), .z = 1});

    // Made anew each time, because the look of the button depends on whether the item is worn,
    // which releaseItem changes.
    removeButton(m_sellButton);
    m_sellButton = addFrameButton(makeUiButton(UiButton::Sell, playerRecord().isEquippedItem(m_uniqueIndex)), kSell,
                                  {350, -378}, onClick(kName, &hxWindowItemInfo::menuCallback));
}

void hxWindowItemInfo::updateMenuButton() {
    // The method may return without making a new button, so the pointer is cleared here; otherwise
    // it would keep pointing at the removed one.
    removeButton(std::exchange(m_releaseButton, nullptr));
    if (playerRecord().getEquippedZombieIndex(m_uniqueIndex) < 0) return;
    m_releaseButton =
        addBottomButton(NormalButton::Release, kRelease, 435, onClick(kName, &hxWindowItemInfo::menuCallback));
}

void hxWindowItemInfo::menuCallback(int id) {
    switch (id) {
        case kSell: clickSellItem(); break;
        case kRelease: releaseItem(); break;
        case kEquip: equipItem(); break;
        default: break;
    }
}

void hxWindowItemInfo::clickSellItem() {
    // A worn item gets a notice instead of the question, so it has to be released before it can be
    // sold.
    if (playerRecord().isEquippedItem(m_uniqueIndex)) {
        ui::playSound(ui::kSoundDing);
        showNotice(getParent(), getText("msg_000034"));
    } else {
        m_sellQuestion.ask(getParent(), getText("msg_000035"), this);
    }
}

void hxWindowItemInfo::clickPopupWindow(int popupId, int buttonIndex, void* /*userData*/) {
    // The popup may belong to something else or be declined; the sale goes ahead only when settle
    // accepts the answer for this question.
    if (m_sellQuestion.settle(popupId, buttonIndex)) doSellItem();
}

void hxWindowItemInfo::doSellItem() {
    ui::playSound(ui::kSoundClick);
    playerRecord().removeItem(m_uniqueIndex);
    hxSave::getInstance()->addAsset(m_refund);
    hxSave::getInstance()->reserveSaveGame();
    showRewards({hxBonusData::makeAsset(Asset::Intelligence, m_refund.getValue(Asset::Intelligence))}, kRewardSeconds);
    refreshItemPage();
    // Comes last, since the steps above still read m_uniqueIndex and m_refund.
    closeWindow();
}

void hxWindowItemInfo::releaseItem() {
    // Must be read before unequipItem, after which the item has no wearer to find. The message
    // below still needs the index.
    const int wearer = playerRecord().getEquippedZombieIndex(m_uniqueIndex);
    if (wearer < 0) return ui::playSound(ui::kSoundRefused);

    playerRecord().unequipItem(m_uniqueIndex);
    ui::playSound(ui::kSoundDing);
    // Both redraws follow the change in the record: the icon is drawn without a wearer, the sell
    // button for an unworn item, and the release button disappears.
    updateItemInfo();
    updateMenuButton();
    hxSave::getInstance()->reserveSaveGame();
    hxDefaultObject::sendExistZombieToUpgradedMessage(wearer);
    refreshItemPage();
}
