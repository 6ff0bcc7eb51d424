/*
 * Converts one row's last video view to and from JSON, with kFree as the fallback for a missing
 * row index.
 */
#include "progress/shop/shop_ad_item.h"

#include "json/json.h"

json::Value hxShopAdItem::makeJsonValue() const {
    return json::Object{{"shopItemIndex", shopItemIndex}, {"viewTimeStamp", viewTimeStamp.makeJsonValue()}};
}

void hxShopAdItem::initFromJsonValue(const json::Value& value) {
    shopItemIndex = value["shopItemIndex"].asInt(kFree);
    viewTimeStamp.initFromJsonValue(value["viewTimeStamp"]);
}
