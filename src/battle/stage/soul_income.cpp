/*
 * Adds souls to the wallet, cut down to the room left in it, and shows gains on the top bar.
 */
#include "battle/stage/soul_income.h"

#include "hud/game_ui_top.h"
#include "platform/base/numeric.h"
#include "progress/save.h"

long long fitSoulsToWallet(long long souls) {
    const long long balance = hxSave::getInstance()->getAsset(Asset::Soul);
    // With room for 30 more, a gain of 100 comes back as 30.
    return platform::saturatingAdd(balance, souls) - balance;
}

void addSoulsToWallet(long long souls) {
    hxSave::getInstance()->addAsset(Asset::Soul, fitSoulsToWallet(souls));
}

void showSoulGain(long long souls) {
    if (g_gameUiTop) g_gameUiTop->showAddResourceEffect({Asset::Soul, souls});
}

void paySouls(long long souls) {
    addSoulsToWallet(souls);
    showSoulGain(souls);
}
