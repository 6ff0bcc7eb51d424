/*
 * Lists the buildings as plain boards with an icon at full scale, greyed while unopened.
 */
#include "windows/manage/window_manage_building.h"

#include "engine/ui/layout.h"
#include "windows/manage/page_records.h"

void hxWindowManageBuilding::initManage() {
    hxWindowManageCommon::initManage();
    // Without initRequireAssets the page has no board records, so refreshes and taps find nothing.
    setRowCount(kBuildingCount);
    for (int building = 0; building < kBuildingCount; ++building) {
        hxGxSprite* icon = ui::makeSprite(objectRow(getUserBuildingIdByIndex(building)).playIcon);
        addIcon(addBoardSprite(building), icon, /*scale=*/1);
        ui::setGrey(icon, !playerRecord().userBuildingUpgradeData[building].isOpened);
    }
}
