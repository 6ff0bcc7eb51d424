/*
 * Works out what an owned item pays and says, and saves and loads it. The refund depends on the
 * currency spent on the item and on its grade, the description on the bonuses held in the record.
 * As these are the rolled values, a caller who wants the grown ones shown must first call
 * updateItemData on a copy.
 */
#include "progress/item_inventory_data.h"

#include <algorithm>
#include <utility>

#include "data/item_data_manager.h"
#include "data/string_manager.h"
#include "engine/text_format.h"
#include "platform/base/numeric.h"
#include "progress/json_fields.h"

namespace {

constexpr float kBaseRefund = 2.0f;

constexpr std::pair<ItemStat, const char*> kStatTexts[] = {
    {ItemStat::Health, "msg_zombie_hp_up"},
    {ItemStat::Damage, "msg_zombie_damage_up"},
    {ItemStat::MoveSpeed, "msg_zombie_move_speed_up"},
    {ItemStat::SpawnInterval, "msg_zombie_spawn_interval_up"},
};

}  // namespace

hxItemData hxItemInventoryData::getItemData() const {
    return isValid() ? hxItemDataManager::getInstance()->getItemData(itemIndex) : hxItemData{};
}

hxGameResourceData hxItemInventoryData::getRefundAsset() const {
    const auto spent = static_cast<float>(upgradeUseAsset.getValue(Asset::Intelligence));
    // With 8 spent on a grade 3 item: 8 * 0.25 + 2 + 3 = 7. An item that was never upgraded still
    // pays the base and its grade.
    const float refund = spent * REFUND_ITEM_USE_ASSET_RATIO + kBaseRefund + static_cast<float>(itemGrade);
    return {Asset::Intelligence, platform::truncateTo(refund)};
}

std::string hxItemInventoryData::getDesc(bool joinBreaks) const {
    std::string desc;
    for (const auto& [stat, key] : kStatTexts) {
        // A bonus of zero or less gets no line. The lines follow the order of kStatTexts.
        if (incZomebie[stat] <= 0.0f) continue;
        if (!desc.empty()) desc += '\n';
        desc += formatText(getText(key), incZomebie[stat]);
    }
    // Runs on the finished text and changes only '|', so the line breaks between bonuses remain.
    if (joinBreaks) std::ranges::replace(desc, '|', ' ');
    return desc;
}

json::Value hxItemInventoryData::makeJsonValue() const {
    json::Object object = hxCommonInventoryData::makeJsonValue().asObject();
    object["uniqueIndex"] = amountToJson(uniqueIndex);
    object["itemIndex"] = itemIndex;
    object["itemGrade"] = itemGrade;
    object["itemLevel"] = itemLevel;
    object["upgradeUseAsset"] = makeGameResourceDataToJson(upgradeUseAsset);
    object["incZomebie"] = incZomebie.makeJsonValue();
    return object;
}

// Each number falls back on its present value, so a fresh item whose entry lacks an index keeps -1
// and is not valid.
void hxItemInventoryData::initFromJsonValue(const json::Value& value) {
    hxCommonInventoryData::initFromJsonValue(value);
    uniqueIndex = value["uniqueIndex"].asLongLong(uniqueIndex);
    itemIndex = value["itemIndex"].asInt(itemIndex);
    itemGrade = value["itemGrade"].asInt(itemGrade);
    itemLevel = value["itemLevel"].asInt(itemLevel);
    // The check is needed because the helper returns a whole new bundle, which would replace the
    // present amounts with zeros.
    if (value.has("upgradeUseAsset")) upgradeUseAsset = getGameResourceDataFromJson(value["upgradeUseAsset"]);
    incZomebie.initFromJsonValue(value["incZomebie"]);
}
