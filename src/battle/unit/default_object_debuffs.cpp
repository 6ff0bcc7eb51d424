// How debuffs come onto a unit, and what they add up to.
#include "battle/debuffs/debuff_disable.h"
#include "battle/debuffs/debuff_freeze.h"
#include "battle/unit/default_object.h"
#include "engine/lib.h"

namespace {

// Just above -1, so that the health which the ratio scales stays positive.
constexpr float kLeastHealthRatio = -0.99999988f;
constexpr char kDisableSprite[] = "effect_63";
constexpr char kTouchProofId[] = "npc_120";

// The unit's debuff of that name, new if it had none.
template <typename Debuff>
Debuff& obtain(hxDefaultObject& unit, const char* name) {
    // A component that has the name but another type fails the cast and counts as none, so a new
    // one is made.
    auto* attached = dynamic_cast<Debuff*>(unit.getGameComponent(name));
    return attached ? *attached : *unit.makeGameComponent<Debuff>(name);
}

// A debuff the unit already has is started again with the new time instead of being stacked. The
// totals are summed after init, so that they take in whatever it sets.
template <typename Debuff>
void afflict(hxDefaultObject& unit, float seconds, const std::string& spriteId) {
    obtain<Debuff>(unit, Debuff::kName).init(seconds, spriteId, 1.0f);
    unit.updateDebuffValue();
}

float drawEnemyBoost() {
    return static_cast<float>(hxLib::nextRandom(20, 30)) * 0.1f;
}

// One kind of global debuff: the name its component goes by on the unit, its sprite, and the
// function that sets what it changes. The lambdas capture nothing, so they convert to plain
// function pointers and the table can be constexpr.
struct GlobalDebuff {
    std::string_view kind;
    const char* componentName;
    const char* spriteId;
    void (*configure)(hxDebuff&);
};

constexpr std::string_view kBreakTouch = "break_touch";
constexpr GlobalDebuff kGlobalDebuffs[] = {
    {"break_type_1", "debuff_break_type_1", "effect_12",
     [](hxDebuff& debuff) {
         debuff.setBreakRadar(true);
         debuff.setBreakSubWeapon(true);
     }},
    {"mirror_touch", "debuff_mirror_touch", "effect_38", [](hxDebuff& debuff) { debuff.setMirrorTouch(true); }},
    {"enemy_hp", "debuff_enemy_hp", "effect_13",
     [](hxDebuff& debuff) { debuff.setAdditionalHealthRatio(drawEnemyBoost()); }},
    {"enemy_att", "debuff_enemy_hp", "effect_14",
     [](hxDebuff& debuff) { debuff.setAdditionalPowerRatio(drawEnemyBoost()); }},
    {kBreakTouch, "debuff_break_touch", "effect_15", [](hxDebuff& debuff) { debuff.setDistrubTouch(true); }},
};

}  // namespace

// The cast has to come before the move, which leaves `component` empty. The base class takes
// ownership, while m_debuffs only refers to the debuff for the sums.
void hxDefaultObject::addGameComponent(std::unique_ptr<hxObjectComponent> component, bool replace) {
    auto* debuff = dynamic_cast<hxDebuff*>(component.get());
    hxObject::addGameComponent(std::move(component), replace);
    if (debuff) m_debuffs.emplace_back(debuff);
    updateDebuffValue();
}

// The entries go first, since comparing names needs the debuffs alive. Summing before the base
// call also ends their influence at once, even when the component itself is not removed
// immediately. Entries that have become null are swept out on the way.
void hxDefaultObject::removeGameComponent(std::string_view name, bool immediately) {
    std::erase_if(m_debuffs, [name](const auto& debuff) { return !debuff || debuff->getName() == name; });
    updateDebuffValue();
    hxObject::removeGameComponent(name, immediately);
}

// Sums everything from scratch, so a removed or changed debuff never has to be subtracted. Ratios
// add up rather than multiply: 0.5 and -0.2 give 0.3. Flags hold as soon as one debuff sets them.
void hxDefaultObject::updateDebuffValue() {
    DebuffTotals totals;
    for (const auto& debuff : m_debuffs) {
        if (!debuff) continue;
        totals.userType |= debuff->getComponentUserType();
        totals.powerRatio += debuff->getAdditionalPowerRatio();
        totals.moveSpeedRatio += debuff->getAdditionalMoveSpeedRatio();
        totals.defenseProbability += debuff->getAdditionalDefenseProbability();
        totals.healthRatio += debuff->getAdditionalHealthRatio();
        totals.touchDisabled |= debuff->isDistrubTouch();
        // These three flags count on towers only; disabled touch counts on any unit.
        if (isTower()) {
            totals.radarDisabled |= debuff->isBreakRadar();
            totals.subweaponDisabled |= debuff->isBreakSubWeapon();
            totals.mirrorTouch |= debuff->isMirrorTouch();
        }
    }
    // Two debuffs of -0.6 would sum to -1.2, which is raised to just above -1.
    if (totals.healthRatio <= -1.0f) totals.healthRatio = kLeastHealthRatio;
    m_debuffed = totals;
}

// Bosses ignore stuns, but the disable and freeze below have no such exception.
void hxDefaultObject::addDebuffStun(float seconds, const std::string& effectId) {
    if (!m_boss) afflict<hxDebuffStun>(*this, seconds, effectId);
}

void hxDefaultObject::addDebuffDisable(float seconds) {
    afflict<hxDebuffDisable>(*this, seconds, kDisableSprite);
}

// The message's float at index 1 is the length of the freeze in seconds.
void hxDefaultObject::processCommandStopAction(const hxMessage& message) {
    afflict<hxDebuffFreeze>(*this, message.getMessageFloat(1), "");
}

// An unlisted kind attaches nothing. For a listed one the debuff is configured, then started, and
// the totals follow last because they read what both steps have set.
void hxDefaultObject::addGlobalDebuff(std::string_view kind, float seconds) {
    // This one unit id is exempt from the touch debuff, though not from the other kinds.
    if (kind == kBreakTouch && m_record.id == kTouchProofId) return;
    for (const GlobalDebuff& entry : kGlobalDebuffs) {
        if (entry.kind != kind) continue;
        hxDebuff& debuff = obtain<hxDebuff>(*this, entry.componentName);
        entry.configure(debuff);
        debuff.init(seconds, entry.spriteId, 1.0f);
    }
    updateDebuffValue();
}
