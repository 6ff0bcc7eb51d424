#include "windows/manage/page_records.h"

#include "engine/ui/number_display.h"
#include "platform/base/numeric.h"

hxGameObjectData upgradeRowAtLevel(std::string_view id, int level) {
    hxGameObjectData row = objectRow(id);
    row.updateGameObjectDataByLevel(1, level, {}, false, true);
    return row;
}

hxGameObjectData unitRowAtRank(std::string_view id, const hxZombieUpgradeData& record) {
    hxGameObjectData row = objectRow(id);
    row.updateGameObjectDataByLevel(record.getGrade(), record.getLevel(), record.getEquippedItemList());
    return row;
}

long long applyPercentUpgrade(long long amount, MainUpgrade upgrade) {
    const auto percent = static_cast<float>(hxSave::getInstance()->getMainUpgradeValue(upgrade, false));
    return platform::truncateTo(static_cast<float>(amount) * (percent * 0.01f));
}

std::string formatAmount(long long amount) {
    return number_fmt(amount, ',');
}
