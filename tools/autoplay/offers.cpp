/*
 * Lists what the player could buy next, gives each purchase a gain, and picks the one that pays
 * off soonest. Gains are rough shares, so that zombies, quests and main upgrades can be compared:
 * strength against the whole horde, quest income against the present income. The zombies are
 * listed first because their total strength is needed to weigh the tap upgrade. The choice returns
 * a pointer into the caller's list, which must stay alive and unchanged while it is used.
 */
#include "autoplay/offers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "progress/object_ids.h"
#include "windows/manage/page_records.h"

namespace autoplay {
namespace {

// Players like new things, and each unlock is also the way to the next.
constexpr double kUnlockAppeal = 3;
// The tap counts as much as a kind of zombie that deals its damage.
constexpr double kTapStrengthPerDamage = 0.4;

// What a kind adds to the horde: it fights for as long as its health lasts, and so often does one come.
double strengthOf(const hxGameObjectData& unit) {
    const hxGameObjectSkillData& skill = unit.skills.front();
    // Health 400, damage 100 and an interval of 10 give sqrt(40000) / 10 = 20. The kind must have
    // at least one skill, as the first is read unasked.
    return std::sqrt(static_cast<double>(unit.health) * static_cast<double>(skill.damage)) / unit.spawnTimeInterval;
}

double incomeOf(const hxGameObjectData& quest) {
    return static_cast<double>(applyUpgradePercent(quest.population, MainUpgrade::QuestIncome)) /
           quest.spawnTimeInterval;
}

Offer makeOffer(BottomPage page, int board, const hxGameResourceData& cost, double gain) {
    // Souls win if the cost has any; the price then counts that currency alone.
    const Asset currency = cost.getValue(Asset::Soul) > 0 ? Asset::Soul : Asset::Intelligence;
    return {page, board, currency, cost.getValue(currency), gain};
}

// Answers the strength of the whole horde.
double addZombies(std::vector<Offer>& offers, const hxGameProgressData& record) {
    const std::size_t first = offers.size();
    double horde = 0;
    for (int kind = 0; kind < kUserZombieCount; ++kind) {
        const hxZombieUpgradeData& owned = record.zombieUpgradeData[kind];
        // Of the locked kinds, only one that directly follows an unlocked kind is offered.
        if (!owned.isOpened && (kind == 0 || !record.zombieUpgradeData[kind - 1].isOpened)) continue;
        const hxGameObjectData unit = unitRowAtRank(getUserZombieIdByIndex(kind), owned);
        if (owned.isOpened) {
            hxZombieUpgradeData next = owned;
            // Changed on a copy, so the player's record stays as it is.
            next.setLevel(owned.getLevel() + 1);
            const double gain = strengthOf(unitRowAtRank(unit.id, next)) - strengthOf(unit);
            offers.push_back(makeOffer(BottomPage::Zombie, kind, unit.upgradeAsset, gain));
            horde += strengthOf(unit);
        } else {
            offers.push_back(makeOffer(BottomPage::Zombie, kind, unit.buyAsset, strengthOf(unit) * kUnlockAppeal));
        }
    }
    // Turns strengths into shares: a gain of 5 in a horde of 50 becomes 0.1. Starting at the first
    // own entry spares offers that were there before. An offer implies an unlocked kind, so there
    // is a horde to divide by.
    for (std::size_t i = first; i < offers.size(); ++i)
        offers[i].gain /= horde;
    return horde;
}

void addQuests(std::vector<Offer>& offers, const hxGameProgressData& record, double soulsPerSecond) {
    for (int quest = 0; quest < kQuestCount; ++quest) {
        const hxQuestUpgradeData& owned = record.questUpgradeData[quest];
        const hxGameObjectData row = upgradeRowAtLevel(getQuestId(quest), owned.level);
        if (!owned.isOpened) {
            offers.push_back(makeOffer(BottomPage::Quest, quest, row.buyAsset, incomeOf(row) / soulsPerSecond));
            // Quests after the first locked one are not offered, even if they are unlocked.
            return;
        }
        const double raise = incomeOf(upgradeRowAtLevel(row.id, owned.level + 1)) - incomeOf(row);
        offers.push_back(makeOffer(BottomPage::Quest, quest, row.upgradeAsset, raise / soulsPerSecond));
    }
}

double gainOf(MainUpgrade upgrade, double value, double nextValue, double horde) {
    // A rise from 100 to 110 is a share of 0.1. The floor of 1 avoids dividing by zero when the
    // upgrade has no effect yet.
    const double share = (nextValue - value) / std::max(value, 1.0);
    switch (upgrade) {
        case MainUpgrade::TapDamage:
            // With a horde of 20 and a tap going from 50 to 60, this is 4 / (20 + 20) = 0.1.
            return (nextValue - value) * kTapStrengthPerDamage / (horde + value * kTapStrengthPerDamage);
        case MainUpgrade::PopulationCap:
        case MainUpgrade::SoulPerKill:
        case MainUpgrade::QuestIncome:
        case MainUpgrade::ZombieDamage: return share / 2;
        // These get the same small fixed gain whatever their values, so their price alone sets
        // them apart.
        case MainUpgrade::BaseHealth:
        case MainUpgrade::TapCriticalChance:
        case MainUpgrade::TapRadius:
        case MainUpgrade::ExtraZombieChance:
        case MainUpgrade::TapStunChance: break;
    }
    constexpr double kSmallHelp = 0.012;
    return kSmallHelp;
}

void addMainUpgrades(std::vector<Offer>& offers, const hxGameProgressData& record, double horde) {
    for (const MainUpgrade upgrade : kMainUpgrades) {
        const int level = record.getMainUpgradeData(upgrade).getLevel();
        const hxGameObjectData row = upgradeRowAtLevel(getMainUpgradeId(upgrade), level);
        // At the top level there is no next row to compare with, so nothing is offered.
        if (level >= row.maxLevel) continue;
        const double gain = gainOf(upgrade, static_cast<double>(row.population),
                                   static_cast<double>(upgradeRowAtLevel(row.id, level + 1).population), horde);
        offers.push_back(makeOffer(BottomPage::Main, static_cast<int>(upgrade), row.upgradeAsset, gain));
    }
}

const Offer* findBest(const std::vector<Offer>& offers, Asset currency, long long wallet) {
    const Offer* best = nullptr;
    double leastOutlay = std::numeric_limits<double>::infinity();
    for (const Offer& offer : offers) {
        // Offers without a gain are dropped, which also keeps the division below valid.
        if (offer.currency != currency || offer.gain <= 0) continue;
        const double saving = static_cast<double>(std::max(offer.price - wallet, 0LL));
        // What is still to be saved plus the price per gain. With 100 in the wallet, a price of 80
        // with gain 0.1 gives 800, while 300 with gain 0.6 gives 200 + 500 = 700 and wins though
        // it cannot be paid yet.
        const double outlay = saving + static_cast<double>(offer.price) / offer.gain;
        // On a tie the earlier offer stays.
        if (outlay < leastOutlay) {
            best = &offer;
            leastOutlay = outlay;
        }
    }
    return best;
}

}  // namespace

std::vector<Offer> listOffers(const hxGameProgressData& record, double soulsPerSecond) {
    std::vector<Offer> offers;
    const double horde = addZombies(offers, record);
    addQuests(offers, record, soulsPerSecond);
    addMainUpgrades(offers, record, horde);
    return offers;
}

bool isAffordable(const Offer& offer, const hxGameProgressData& record) {
    return record.asset.getValue(offer.currency) >= offer.price;
}

const Offer* chooseOffer(const std::vector<Offer>& offers, const hxGameProgressData& record) {
    for (const Asset currency : {Asset::Intelligence, Asset::Soul}) {
        const Offer* best = findBest(offers, currency, record.asset.getValue(currency));
        // If the best offer is still too dear, no cheaper one in that currency is taken instead,
        // so the player saves up. The other currency is still tried, and with neither the answer
        // is null.
        if (best && isAffordable(*best, record)) return best;
    }
    return nullptr;
}

}  // namespace autoplay
