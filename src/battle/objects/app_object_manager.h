// The object manager of one battle map. Beyond updating the map's objects it knows the units of each side, counts their
// population, passes commands to them and answers every "who is near here?" of the battle.
#pragma once

#include <array>
#include <concepts>
#include <string>
#include <vector>

#include "battle/objects/object_type.h"
#include "battle/objects/sprite_effect_object.h"
#include "battle/unit/default_object.h"
#include "engine/object_manager.h"

// Bits that keep a search to one side of its centre. The centre's own line belongs to both sides.
namespace SearchDirection {
inline constexpr int Any = 0;
inline constexpr int Left = 0x1;
inline constexpr int Right = 0x2;
inline constexpr int Above = 0x4;
inline constexpr int Below = 0x8;
}  // namespace SearchDirection

// A circle holds the units whose position lies in it; a square, like a rectangle, those whose body it touches.
enum class SearchShape { Circle, Square };

struct SearchOptions {
    const UnitList* among = nullptr;  // The candidates, if not the map's units.
    int maxCount = 0;                 // Counts what the result held before; 0 or less has no limit.
    bool damageableOnly = true;
    bool visibleOnly = true;
    int directions = SearchDirection::Any;  // Heeded by the searches that order by distance.
};

// Orders objects by their distance from a point.
struct distanceCompare {
    bool operator()(const hxObject* a, const hxObject* b) const {
        return a->getPos().distanceTo(center) < b->getPos().distanceTo(center);
    }

    CVector2<float> center;
};

class hxAppObjectManager : public hxObjectManager, public virtual platform::Trackable {
public:
    using ObjectList = std::vector<platform::Weak<hxObject>>;
    using SearchFilter = bool (*)(const hxDefaultObject* unit, const void* data);

    ~hxAppObjectManager() override;

    // Registration.

    void addObject(hxObject* object) override;
    void removeObject(hxObject* object) override;
    void addSearchObject(hxDefaultObject* unit) { m_units.push_back(unit); }
    // Takes the unit off its faction's list too.
    void removeSearchObject(const hxDefaultObject* unit);
    // Files the unit under the faction it has now, and adds an NPC to that faction's population.
    void setObjectFaction(hxDefaultObject* unit);
    void addSearchFactionObject(hxDefaultObject* unit);
    void removeSearchFactionObjectIfExist(const hxDefaultObject* unit, Faction faction);
    void removeSearchFactionObjectIfExist(const hxDefaultObject* unit);

    void addItemObject(hxObject* object) { m_items.emplace_back(object); }
    void removeItemObject(const hxObject* object);
    void addTouchableObject(hxObject* object) { m_touchables.emplace_back(object); }
    void removeTouchableObject(const hxObject* object);
    void addCanInBunkerObject(hxObject* object) { m_bunkerUnits.emplace_back(object); }
    void removeCanInBunkerObject(const hxObject* object);
    const ObjectList& getCanInBunkerObjectList() const { return m_bunkerUnits; }

    // The two sides. A corpse counts until it is taken off the map.

    int getFactionNpcPopulation(Faction faction) const { return side(faction).population; }
    void addFactionNpcPopulation(Faction faction, long long delta);
    void getFactionObjects(Faction faction, UnitList& out) const;
    int getFactionObjectSize(Faction faction, bool aliveOnly) const;
    // Living units in random order; a negative count gives all of them.
    void getRandomFactionObjects(Faction faction, int count, UnitList& out) const;

    // Alive or dead; null for an id that is no unit's.
    hxDefaultObject* getUnit(long id) const;
    hxDefaultObject* getAliveObject(long id, bool mustReceiveDamage = true) const;

    // To every unit of a faction, or of kAnyFaction, oldest first.
    void sendMessage(const hxMessage& message, Faction faction);

    // Effects. The lifetime is in seconds, or one of EffectLifetime.

    hxSpriteEffectObject* addSpriteEffectObject(platform::Node* parent, const std::string& effectId,
                                                const CVector2<float>& pos, float lifetime, bool flipY = false,
                                                bool flipX = false, float fadeTime = 0.0f);
    hxSpriteEffectObject* addSpriteEffectObject(platform::Node* parent, hxGxSprite* sprite, const CVector2<float>& pos,
                                                float lifetime);

    // Searches in list order: a faction's units from the highest down, otherwise the newest first. All append to `out`.

    // The filter is asked only if it has data.
    void findObjects(const CVector2<float>& center, float radius, UnitList& out, SearchFilter filter,
                     const void* filterData, const SearchOptions& options = {}) const;
    void findObjects(const hxRect<float>& rect, UnitList& out, SearchFilter filter, const void* filterData,
                     const SearchOptions& options = {}) const;
    // The filter whose data is an hxFactionForSearch.
    static bool isSearchFactionObject(const hxDefaultObject* unit, const void* search);
    void findBasisObjects(const hxFactionForSearch& search, const hxRect<float>& rect, UnitList& out,
                          const SearchOptions& options = {}) const;
    void findBasisObjects(const hxFactionForSearch& search, const CVector2<float>& center, float radius,
                          SearchShape shape, UnitList& out, const SearchOptions& options = {}) const;
    // The first that findBasisObjects would give, or null, without a list.
    hxDefaultObject* findFirstObject(const hxFactionForSearch& search, const hxRect<float>& rect,
                                     const SearchOptions& options = {}) const;

    // Searches by distance, nearest first. Equally distant units keep their list order.

    void findCloseBaseObjectList(const hxFactionForSearch& search, const CVector2<float>& center, float radius,
                                 SearchShape shape, UnitList& out, const SearchOptions& options = {}) const;
    void findCloseBaseObjectList(const hxFactionForSearch& search, const CVector2<float>& center,
                                 const hxRect<float>& rect, UnitList& out, const SearchOptions& options = {}) const;
    void findBaseObjectList(const hxFactionForSearch& search, const CVector2<float>& center, float radius,
                            SearchShape shape, UnitList& out, const SearchOptions& options = {}) const {
        findCloseBaseObjectList(search, center, radius, shape, out, options);
    }
    // Only applies the options to a list, whose order stays.
    void findBaseObjectList(const UnitList& units, const CVector2<float>& center, UnitList& out,
                            const SearchOptions& options = {}) const;
    // The first unit of findCloseBaseObjectList's circle that is accepted, or null, without a list or a sort.
    template <std::predicate<hxDefaultObject&> Accept>
    hxDefaultObject* findClosestObject(const hxFactionForSearch& search, const CVector2<float>& center, float radius,
                                       const SearchOptions& options, Accept accept) const;

    hxObject* findTouchableObject(const CVector2<float>& pos, float radius) const;

private:
    struct Side {
        UnitList units;  // From the lowest up, as they stood when the last one joined.
        int population = 0;
    };

    Side& side(Faction faction) { return m_sides[static_cast<std::size_t>(faction)]; }
    const Side& side(Faction faction) const { return m_sides[static_cast<std::size_t>(faction)]; }

    const UnitList& getCandidates(const hxFactionForSearch& search, const SearchOptions& options) const;
    template <typename IsInside>
    void collect(IsInside isInside, UnitList& out, SearchFilter filter, const void* filterData,
                 const SearchOptions& options) const;
    void takeNearest(const CVector2<float>& center, UnitList& out, const SearchOptions& options) const;

    static bool isFindable(const hxDefaultObject& unit, const SearchOptions& options) {
        return !unit.isMarkedForRemoval() && (!options.damageableOnly || unit.isReceiveDamage()) &&
               (!options.visibleOnly || unit.isVisibleToEnemy());
    }
    static bool liesToward(int directions, const CVector2<float>& center, const CVector2<float>& pos);

    // A unit takes itself off these when it is destroyed.
    UnitList m_units;
    std::array<Side, kFactionCount> m_sides;

    ObjectList m_items;
    ObjectList m_touchables;
    ObjectList m_bunkerUnits;

    // Room for the searches by distance, kept so that they stop allocating.
    struct Ranked {
        float distance;
        int order;
        hxDefaultObject* unit;
    };
    mutable UnitList m_found;
    mutable std::vector<Ranked> m_ranked;
};

template <std::predicate<hxDefaultObject&> Accept>
hxDefaultObject* hxAppObjectManager::findClosestObject(const hxFactionForSearch& search, const CVector2<float>& center,
                                                       float radius, const SearchOptions& options,
                                                       Accept accept) const {
    hxDefaultObject* closest = nullptr;
    float limit = radius;
    // Against list order, so that the last of equals to be taken is the first in that order.
    for (hxDefaultObject* unit : getCandidates(search, options)) {
        const float distance = unit->getPos().distanceTo(center);
        if (distance <= limit && isFindable(*unit, options) && search.isSearchFaction(unit->getFaction()) &&
            liesToward(options.directions, center, unit->getPos()) && accept(*unit)) {
            closest = unit;
            limit = distance;
        }
    }
    return closest;
}
