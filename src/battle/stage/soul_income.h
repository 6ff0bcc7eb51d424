// Souls are both the player's currency and the count of the earth's dead. Kills and quests earn them alike.
#pragma once

// As many of the souls as the wallet has room for: it wraps at its limit.
long long fitSoulsToWallet(long long souls);

// Adds souls to the wallet, as many as it has room for.
void addSoulsToWallet(long long souls);
// Shows the gain on the top bar, while there is one.
void showSoulGain(long long souls);
// Adds souls to the wallet and shows the gain.
void paySouls(long long souls);
