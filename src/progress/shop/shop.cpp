/*
 * Keeps the shop sheet in memory and finds rows by index, product id or type. init fills two lists
 * through paraseData, one entry in each per row, so equal positions belong to the same row.
 * Lookups search in sheet order. References into the catalogue last until init runs again, because
 * it clears the rows.
 */
#include "progress/shop/shop.h"

#include <algorithm>
#include <iterator>

namespace {

// Rows that the store does not sell have no product id, and must not answer to a purchase that lacks one.
auto findProduct(auto& items, const std::string& productId) {
    return productId.empty() ? items.end() : std::ranges::find(items, productId, &hxShopItem::googleplay_pid);
}

}  // namespace

void hxShop::init() {
    // Cleared first, so that a repeated init does not double the rows.
    m_items.clear();
    m_productIds.clear();
    readSheet("shop");
    makeServerDataFile();
}

void hxShop::paraseData(const SheetRow& row) {
    hxShopItem item;
    item.index = row.integer("index");
    item.shop_sprite_id = row.text("shop_sprite_id");
    item.currency = getShopCurrency(row.text("currency"));
    item.product_price = row.decimal("product_price");
    item.type = getShopItemType(row.text("type"));
    item.buy_size = row.integer("buy_size");
    item.param1 = row.text("param1");
    item.param2 = row.text("param2");
    item.param3 = row.text("param3");
    item.param4 = row.text("param4");
    item.googleplay_pid = row.text("googleplay_pid");
    item.card_id = row.text("card_id");

    // Has to come before the move below, which empties the strings of item.
    m_productIds.push_back(
        {item.index, row.text("appstore_pid"), item.googleplay_pid, row.text("amazon_pid"), row.text("tstore_pid")});
    m_items.push_back(std::move(item));
}

const hxShopItem& hxShop::getShopItem(long long index) const {
    // Static, so that the returned reference outlives the call.
    static const hxShopItem kEmptyRow;
    const auto item = std::ranges::find(m_items, index, &hxShopItem::index);
    return item == m_items.end() ? kEmptyRow : *item;
}

hxShopItem hxShop::getShopItemByProductId(const std::string& productId) const {
    const auto item = findProduct(m_items, productId);
    return item == m_items.end() ? hxShopItem{} : *item;
}

hxShopItem& hxShop::getShopItemByProductIdRef(const std::string& productId) {
    // Writes for an unknown id land in this shared row and leave the catalogue alone.
    static hxShopItem scratchItem;
    const auto item = findProduct(m_items, productId);
    return item == m_items.end() ? scratchItem : *item;
}

std::vector<hxShopItem> hxShop::getShopItemHasType(ShopItemType type) const {
    // These are copies: changing them does not change the catalogue.
    std::vector<hxShopItem> items;
    std::ranges::copy_if(m_items, std::back_inserter(items), [&](const hxShopItem& item) { return item.type == type; });
    return items;
}
