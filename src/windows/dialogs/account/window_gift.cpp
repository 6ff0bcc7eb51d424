/*
 * Fetches the waiting gifts, lists them and turns the chosen ones into assets or items in the
 * save. The replies to both requests arrive in connectResult, which tells them apart by serial and
 * rebuilds the list and the bottom button. A touch on a row or on the bottom button leads to
 * receiveGift, which has getGift grant and erase the gifts and then reports their keys. The rows
 * and the code share g_giftList, where a cell's index is the gift's index, so the grid has to be
 * rebuilt after the list changes.
 */
#include "windows/dialogs/account/window_gift.h"

#include <array>
#include <numeric>
#include <optional>

#include "data/item_data_manager.h"
#include "data/string_manager.h"
#include "hud/grids/inventory_common_scroll_view_layer.h"
#include "hud/grids/inventory_layer_gift.h"
#include "hud/layer_show_get_bonus.h"
#include "online/gift_data.h"
#include "online/network.h"
#include "progress/save.h"
#include "windows/dialogs/widget_builders.h"

using namespace platform;

namespace {

constexpr char kAllGifts[] = "-1";
constexpr float kRewardSeconds = 1.5f;
constexpr Vec2 kRowSize{650, 97};
constexpr Vec2 kListSize{654, 382};
constexpr Vec2 kListCorner{17, -448};  // Centres the rows, whose buttons must clear the frame's edge.
constexpr float kBottomButtonX = 245;

// By gift type, from the first currency and from the first item.
constexpr std::array kGiftAssets{Asset::Heart, Asset::Gold, Asset::Intelligence, Asset::Soul};
constexpr std::array kGiftEquipTypes{EquipType::Amulet, EquipType::Cap,   EquipType::Cloth,
                                     EquipType::Glove,  EquipType::Shoes, EquipType::Weapon};

// Nothing for a gift that this game cannot grant.
std::optional<hxBonusData> grant(const hxGiftData& gift) {
    hxSave& save = *hxSave::getInstance();
    if (gift.gift_type >= kGiftHeart && gift.gift_type <= kGiftSoul) {
        // The type's distance from kGiftHeart is the index, so kGiftHeart itself gives 0 and
        // Asset::Heart. The table has to keep the order of the gift types.
        const Asset asset = kGiftAssets[gift.gift_type - kGiftHeart];
        save.addAsset(asset, gift.gift_amount);
        return hxBonusData::makeAsset(asset, gift.gift_amount);
    }
    if (!isGiftTypeItem(gift.gift_type)) return std::nullopt;

    // For an item gift the amount is the grade of the item to draw, not a number of pieces.
    const int grade = gift.gift_amount;
    const int item =
        hxItemDataManager::getInstance()->getRandomItem(grade, kGiftEquipTypes[gift.gift_type - kGiftFirstItem]);
    // A negative item means that none was drawn, and testing it first keeps it out of the
    // inventory. If the inventory does not take the item, the empty answer makes getGift leave the
    // gift in the list.
    if (item < 0 || !save.getGameProgressDataRef().addItemToInventory(item, grade, 1, true)) return std::nullopt;
    return hxBonusData::makeItem(item, grade);
}

}  // namespace

void hxWindowGift::initWindow(const CVector2<float>& frameCorner) {
    m_bgPos = frameCorner;
    requestGiftList();
}

void hxWindowGift::requestGiftList() {
    m_listSerial = hxNetwork::getInstance()->connect(NET_CMD_GIFT_LIST, {}, kGameServer, this, true);
}

void hxWindowGift::connectResult(int serial, bool success, const std::string& /*body*/, const std::string& /*tag*/,
                                 const json::Value& /*result*/) {
    // A report refreshes the window even when it failed, because getGift has already taken the
    // granted gifts out of the list. A failed list request draws no list.
    if (serial == m_reportSerial || (serial == m_listSerial && success)) refreshWindow();
    // Added on the first list reply, failed or not, so that a failed request still leaves a button
    // to close with. The null test keeps a later list reply from adding a second one.
    if (serial == m_listSerial && !m_closeButton)
        m_closeButton = addCancelButton(onClick("hxWindowGift", &hxWindowGift::menuCallback));
}

void hxWindowGift::refreshWindow() {
    initGiftListWindow();
    addGiftButton();
}

void hxWindowGift::initGiftListWindow() {
    if (m_list) m_list->removeFromParent();
    // hxWindowMessage reads this count for its new mark, so it is set before the early return for
    // an empty list.
    g_gift_size = static_cast<int>(g_giftList.size());
    if (g_giftList.empty()) {
        const ui::TextStyle style{.size = 26, .area = {512, 128}, .align = HAlign::Center};
        Label* notice = ui::addLabel(this, getText("msg_000056"), style.scaled(),
                                     {.at = fromFrame(kCentreX, -80), .anchor = kAnchorTop});
        notice->setShadow(withAlpha(kBlack), {2, -2});
        m_list = notice;
        return;
    }

    // One position for each gift: three gifts give 0, 1 and 2. This is what lets selectInventory
    // use the cell's index on g_giftList.
    std::vector<long long> positions(g_giftList.size());
    std::iota(positions.begin(), positions.end(), 0);
    const float scale = ui::scale();
    auto* grid = create<hxInventoryLayerGift>();
    grid->initInventory({.columns = 1, .minRows = 4}, scale, kRowSize * scale, hxInventoryCommonLayer::kFitCells,
                        kListSize * scale, positions);
    grid->setListener(this);
    // selectInventory ignores a selection that was not made by touch, so choosing the first row
    // here does not receive its gift.
    grid->selectCell(0, false, hxInventoryCommonLayer::kNoTouch);
    m_list = ui::place(this, hxInventoryCommonScrollViewLayer::make(kListSize * scale, grid),
                       {.at = fromFrame(kListCorner.x, kListCorner.y)});
}

void hxWindowGift::addGiftButton() {
    // The button's face and id depend on whether gifts are left, so it is replaced at each
    // refresh.
    removeButton(m_bottomButton);
    const bool isEmpty = g_giftList.empty();
    m_bottomButton = addFrameButton(makeNormalButton(isEmpty ? NormalButton::Ok : NormalButton::ReceiveAll),
                                    isEmpty ? kOkButtonId : kReceiveAllButtonId, {kBottomButtonX, getCommonButtonY()},
                                    onClick("hxWindowGift", &hxWindowGift::menuCallback));
}

void hxWindowGift::menuCallback(int id) {
    ui::playSound(ui::kSoundDing);
    if (id == kReceiveAllButtonId) {
        receiveGift(kAllGifts);
    } else {
        closeHost(id);
    }
}

void hxWindowGift::selectInventory(hxInventoryCommonLayer* /*grid*/, int cellIndex, bool byTouch,
                                   const CVector2<float>& posInCell) {
    // Any reply may have replaced the list since the grid was built.
    const bool isListed = cellIndex >= 0 && cellIndex < std::ssize(g_giftList);
    // Both sides of the comparison are in scaled units, as the grid was built with the same scale.
    // A touch to the left of the button receives nothing.
    if (!isListed || !byTouch || posInCell.x < hxInventoryLayerGift::kReceiveButtonX * ui::scale()) return;
    ui::playSound(ui::kSoundDing);
    receiveGift(g_giftList[cellIndex].db_key);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the caller's key belongs to a gift that is erased here.
std::vector<std::string> hxWindowGift::getGift(std::string key) {
    std::vector<std::string> keys;
    std::vector<hxBonusData> rewards;
    for (auto gift = g_giftList.begin(); gift != g_giftList.end();) {
        // A gift that does not match the key and one that cannot be granted both give an empty
        // reward, and both stay in the list.
        const std::optional<hxBonusData> reward = key == kAllGifts || gift->db_key == key ? grant(*gift) : std::nullopt;
        if (!reward) {
            ++gift;
            continue;
        }
        // The key is copied before the erase below destroys the gift that holds it.
        keys.push_back(gift->db_key);
        rewards.push_back(*reward);
        // The erase answers the next gift, so the iterator is stepped by hand only past gifts that
        // stay. If the second of three cannot be granted, the first and third go and the second
        // remains.
        gift = g_giftList.erase(gift);
    }
    // One save after the loop covers the whole batch.
    hxSave::getInstance()->saveGame();
    showRewards(rewards, kRewardSeconds);
    return keys;
}

void hxWindowGift::receiveGift(const std::string& key) {
    json::Array keys;
    for (const std::string& received : getGift(key)) {
        keys.push_back(received);
    }
    // A newer report overwrites the serial, so only the reply to the latest one refreshes the
    // window. The keys are those really granted, not those asked for.
    m_reportSerial =
        hxNetwork::getInstance()->connect(NET_CMD_RECEIVE_GIFT, {{"received_key_list", keys}}, kGameServer, this, true);
}
