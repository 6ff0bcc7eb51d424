// The shop's catalogue, as the shop sheet lists it.
#pragma once

#include <string>
#include <vector>

#include "data/sheet_reader.h"
#include "engine/singleton.h"
#include "progress/shop/shop_item.h"

namespace json {
class Value;
}

class hxShop : public hxSingleton<hxShop>, public hxSheetReader {
public:
    // What one row is called in each of the stores.
    struct hxShopProductId {
        int index = 0;
        std::string appstore_pid;
        std::string googleplay_pid;
        std::string amazon_pid;
        std::string tstore_pid;
    };

    void init();
    // Columns stay where the first reading of a run found them.
    void initIndex(const std::string& headerLine) override { addColumns(headerLine); }
    // The catalogue ships with the game: the server neither sends nor receives it.
    void initByServer(const json::Value& /*catalogue*/) {}
    void makeServerDataFile() {}

    // Each finds the first matching row, or else an empty one. The empty product id matches no row.
    const hxShopItem& getShopItem(long long index) const;
    hxShopItem getShopItemByProductId(const std::string& productId) const;
    hxShopItem& getShopItemByProductIdRef(const std::string& productId);

    int getShopItemSize() const { return static_cast<int>(m_items.size()); }
    const std::vector<hxShopItem>& getShopItems() const { return m_items; }
    std::vector<hxShopItem> getShopItemHasType(ShopItemType type) const;
    const std::vector<hxShopProductId>& getProductIds() const { return m_productIds; }

private:
    void paraseData(const SheetRow& row) override;

    std::vector<hxShopItem> m_items;
    std::vector<hxShopProductId> m_productIds;
};
