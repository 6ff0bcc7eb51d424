#include "battle/stage/soul_income.h"

#include "hud/game_ui_top.h"
#include "platform/base/numeric.h"
#include "progress/save.h"

long long applyUpgradePercent(long long amount, MainUpgrade upgrade) {
    const auto percent = static_cast<float>(hxSave::getInstance()->getMainUpgradeValue(upgrade, false));
    return platform::truncateTo(static_cast<float>(amount) * (percent * 0.01f));
}

void paySouls(long long souls) {
    // The wallet wraps at its limit, so it is given no more than it has room for.
    hxSave* save = hxSave::getInstance();
    const long long balance = save->getAsset(Asset::Soul);
    save->addAsset(Asset::Soul, platform::saturatingAdd(balance, souls) - balance);
    if (g_gameUiTop) g_gameUiTop->showAddResourceEffect({Asset::Soul, souls});
}
