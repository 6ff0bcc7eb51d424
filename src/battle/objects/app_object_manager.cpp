/*
 * Keeps the lists that a battle searches and sends messages to. addObject files an object by its
 * type bits, but a unit joins its faction's list only through setObjectFaction or
 * addSearchFactionObject; removeObject takes it off again before calling the base class. Searches
 * get their candidates from getCandidates, and collect filters them in list order. The sorted
 * distance searches gather into m_found and rank in m_ranked, buffers shared even by const calls,
 * so one such search must finish before the next begins.
 */
#include "battle/objects/app_object_manager.h"

#include <algorithm>
#include <random>
#include <ranges>
#include <utility>

#include "platform/base/seed.h"
#include "progress/wrapping.h"

using namespace platform;

namespace {

// An object that is not listed is no error, so callers need not check first. Only the first match
// goes, and the others keep their order.
template <typename List, typename Object>
void eraseFirst(List& list, const Object* object) {
    const auto found = std::find(list.begin(), list.end(), object);
    if (found != list.end()) list.erase(found);
}

bool hasType(const hxObject& object, int bits) {
    return (object.getObjectType() & bits) != 0;
}

// The type bit alone justifies the static_cast, so only an hxDefaultObject may carry the Unit bit.
// Null stays null, which lets getUnit pass on a failed lookup.
hxDefaultObject* asUnit(hxObject* object) {
    return object && hasType(*object, ObjectType::Unit) ? static_cast<hxDefaultObject*>(object) : nullptr;
}

bool isFull(const UnitList& out, const SearchOptions& options) {
    return options.maxCount > 0 && std::ssize(out) >= options.maxCount;
}

SearchOptions withoutLimit(SearchOptions options) {
    options.maxCount = 0;
    return options;
}

// The side is twice the given length: a half side of 50 around (100, 100) spans 50 to 150 on both
// axes.
hxRect<float> squareAround(const Vec2& center, float halfSide) {
    return {center.x - halfSide, center.y - halfSide, center.x + halfSide, center.y + halfSide};
}

bool search_faction_object_callback(const hxDefaultObject* a, const hxDefaultObject* b) {
    return a->getPos().y < b->getPos().y;
}

}  // namespace

// The base destructor destroys the units, which must not come looking for the lists that are gone by then.
hxAppObjectManager::~hxAppObjectManager() {
    expireHandles();
}

// Registration.

void hxAppObjectManager::addObject(hxObject* object) {
    // The object must not be null, as the type tests below dereference it. The bits are tested one
    // by one because an object may belong on several lists.
    if (hxDefaultObject* unit = asUnit(object)) addSearchObject(unit);
    if (hasType(*object, ObjectType::Item)) addItemObject(object);
    if (hasType(*object, ObjectType::Touchable)) addTouchableObject(object);
    hxObjectManager::addObject(object);
}

void hxAppObjectManager::removeObject(hxObject* object) {
    if (!object) return;
    if (const hxDefaultObject* unit = asUnit(object)) {
        // Takes back what setObjectFaction added, so the unit must still have the faction and
        // population it was counted with.
        if (unit->isNpc() && isFightingFaction(unit->getFaction())) {
            addFactionNpcPopulation(unit->getFaction(), -unit->getPopulation());
        }
        removeSearchObject(unit);
        removeCanInBunkerObject(unit);
    }
    if (hasType(*object, ObjectType::Item)) removeItemObject(object);
    if (hasType(*object, ObjectType::Touchable)) removeTouchableObject(object);
    hxObjectManager::removeObject(object);
}

void hxAppObjectManager::removeSearchObject(const hxDefaultObject* unit) {
    removeSearchFactionObjectIfExist(unit);
    eraseFirst(m_units, unit);
}

// The population is added on each call, while the list holds the unit only once. Whoever files an
// NPC again has to take its earlier share back through addFactionNpcPopulation.
void hxAppObjectManager::setObjectFaction(hxDefaultObject* unit) {
    if (!isFightingFaction(unit->getFaction())) return;
    addSearchFactionObject(unit);
    if (unit->isNpc()) addFactionNpcPopulation(unit->getFaction(), unit->getPopulation());
}

void hxAppObjectManager::addSearchFactionObject(hxDefaultObject* unit) {
    // Clearing both sides first moves a unit that changed faction and prevents a second entry for
    // one that did not.
    removeSearchFactionObjectIfExist(unit);
    UnitList& units = side(unit->getFaction()).units;
    units.push_back(unit);
    // Most units walk the same line, so there is seldom anything to do.
    if (!std::ranges::is_sorted(units, search_faction_object_callback)) {
        // A stable sort leaves units at the same height in the order they already had, which the
        // searches rely on for ties.
        std::ranges::stable_sort(units, search_faction_object_callback);
    }
}

void hxAppObjectManager::removeSearchFactionObjectIfExist(const hxDefaultObject* unit, Faction faction) {
    eraseFirst(side(faction).units, unit);
}

void hxAppObjectManager::removeSearchFactionObjectIfExist(const hxDefaultObject* unit) {
    removeSearchFactionObjectIfExist(unit, Faction::Zombie);
    removeSearchFactionObjectIfExist(unit, Faction::Human);
}

void hxAppObjectManager::removeItemObject(const hxObject* object) {
    eraseFirst(m_items, object);
}

void hxAppObjectManager::removeTouchableObject(const hxObject* object) {
    eraseFirst(m_touchables, object);
}

void hxAppObjectManager::removeCanInBunkerObject(const hxObject* object) {
    eraseFirst(m_bunkerUnits, object);
}

// The two sides.

void hxAppObjectManager::addFactionNpcPopulation(Faction faction, long long delta) {
    int& population = side(faction).population;
    // The delta is narrowed to int before the sum, so only its low 32 bits count.
    population = wrappingAdd(population, static_cast<int>(delta));
}

void hxAppObjectManager::getFactionObjects(Faction faction, UnitList& out) const {
    const UnitList& units = side(faction).units;
    out.insert(out.end(), units.begin(), units.end());
}

int hxAppObjectManager::getFactionObjectSize(Faction faction, bool aliveOnly) const {
    const UnitList& units = side(faction).units;
    return static_cast<int>(std::ssize(units) -
                            (aliveOnly ? std::ranges::count_if(units, &hxDefaultObject::isDead) : 0));
}

void hxAppObjectManager::getRandomFactionObjects(Faction faction, int count, UnitList& out) const {
    // Works on a copy, because shuffling the side's own list would destroy its order by height.
    // Shuffling before the cut is what makes the choice random: a count of 2 out of 5 keeps the
    // first two of the shuffled five. A count of 0 gives nobody, and one above the number of
    // living units gives them all.
    UnitList living = side(faction).units;
    std::erase_if(living, [](const hxDefaultObject* unit) { return unit->isDead(); });
    if (living.size() > 1) std::ranges::shuffle(living, std::mt19937(nextSeed()));
    if (count >= 0 && count < std::ssize(living)) living.resize(count);
    out.insert(out.end(), living.begin(), living.end());
}

hxDefaultObject* hxAppObjectManager::getUnit(long id) const {
    return asUnit(getObject(id));
}

hxDefaultObject* hxAppObjectManager::getAliveObject(long id, bool mustReceiveDamage) const {
    hxDefaultObject* unit = getUnit(id);
    if (!unit || unit->isDead() || unit->isMarkedForRemoval()) return nullptr;
    return !mustReceiveDamage || unit->isReceiveDamage() ? unit : nullptr;
}

void hxAppObjectManager::sendMessage(const hxMessage& message, Faction faction) {
    // By index, because a receiver may bring new units onto the map; they get the message too.
    for (std::size_t i = 0; i < m_units.size(); ++i) {
        // Refers to the unit itself and not to its slot in m_units, so it stays valid when a
        // receiver makes the vector grow.
        hxDefaultObject& unit = *m_units[i];
        // The type must equal Unit exactly, whereas hasType would also accept units that carry
        // further bits.
        if (unit.getObjectType() == ObjectType::Unit && (faction == kAnyFaction || unit.getFaction() == faction)) {
            unit.setMessage(message);
        }
    }
}

// Effects.

hxSpriteEffectObject* hxAppObjectManager::addSpriteEffectObject(Node* parent, const std::string& effectId,
                                                                const Vec2& pos, float lifetime, bool flipY, bool flipX,
                                                                float fadeTime) {
    auto* effect = create<hxSpriteEffectObject>(parent, effectId, pos, lifetime, flipY, flipX, fadeTime);
    addObject(effect);
    return effect;
}

hxSpriteEffectObject* hxAppObjectManager::addSpriteEffectObject(Node* parent, hxGxSprite* sprite, const Vec2& pos,
                                                                float lifetime) {
    auto* effect = create<hxSpriteEffectObject>(parent, sprite, pos, lifetime);
    addObject(effect);
    return effect;
}

// Searches in list order.

const UnitList& hxAppObjectManager::getCandidates(const hxFactionForSearch& search,
                                                  const SearchOptions& options) const {
    // A list given by the caller is taken as it is, whatever faction was asked for, so collect and
    // findClosestObject still have to test each unit's faction.
    if (options.among) return *options.among;
    if (search.faction == kAnyFaction) return m_units;
    // Only the two sides that fight are listed: a search for any other finds nobody.
    static const UnitList kNobody;
    const Faction wanted = search.opponents ? getOpponentFaction(search.faction) : search.faction;
    return isFightingFaction(wanted) ? side(wanted).units : kNobody;
}

template <typename IsInside>
void hxAppObjectManager::collect(IsInside isInside, UnitList& out, SearchFilter filter, const void* filterData,
                                 const SearchOptions& options) const {
    // A search by faction need not look at the other side at all.
    const bool isByFaction = filterData && filter == isSearchFactionObject;
    // The data may be cast only because the filter is known here; with any other filter its type
    // is unknown.
    const auto search = isByFaction ? *static_cast<const hxFactionForSearch*>(filterData) : hxFactionForSearch{};

    // Walking backwards turns a side's list, sorted by rising y, into highest first, and m_units,
    // which grows at the end, into newest first.
    for (hxDefaultObject* unit : getCandidates(search, options) | std::views::reverse) {
        if (!isInside(*unit) || !isFindable(*unit, options)) continue;
        if (filterData && !filter(unit, filterData)) continue;
        out.push_back(unit);
        // Checked after the append, so the walk ends with the unit that fills the result.
        if (isFull(out, options)) return;
    }
}

void hxAppObjectManager::findObjects(const Vec2& center, float radius, UnitList& out, SearchFilter filter,
                                     const void* filterData, const SearchOptions& options) const {
    const auto isInside = [&](const hxDefaultObject& unit) { return unit.getPos().distanceTo(center) <= radius; };
    collect(isInside, out, filter, filterData, options);
}

void hxAppObjectManager::findObjects(const hxRect<float>& rect, UnitList& out, SearchFilter filter,
                                     const void* filterData, const SearchOptions& options) const {
    const auto isInside = [&](hxDefaultObject& unit) { return unit.isCollidedWithRect(rect); };
    collect(isInside, out, filter, filterData, options);
}

bool hxAppObjectManager::isSearchFactionObject(const hxDefaultObject* unit, const void* search) {
    return static_cast<const hxFactionForSearch*>(search)->isSearchFaction(unit->getFaction());
}

void hxAppObjectManager::findBasisObjects(const hxFactionForSearch& search, const hxRect<float>& rect, UnitList& out,
                                          const SearchOptions& options) const {
    findObjects(rect, out, isSearchFactionObject, &search, options);
}

void hxAppObjectManager::findBasisObjects(const hxFactionForSearch& search, const Vec2& center, float radius,
                                          SearchShape shape, UnitList& out, const SearchOptions& options) const {
    if (shape == SearchShape::Circle) {
        findObjects(center, radius, out, isSearchFactionObject, &search, options);
    } else {
        findBasisObjects(search, squareAround(center, radius), out, options);
    }
}

hxDefaultObject* hxAppObjectManager::findFirstObject(const hxFactionForSearch& search, const hxRect<float>& rect,
                                                     const SearchOptions& options) const {
    SearchOptions firstOnly = options;
    firstOnly.maxCount = 1;
    // A unit left over from an earlier search would otherwise come back as front().
    m_found.clear();
    findBasisObjects(search, rect, m_found, firstOnly);
    return m_found.empty() ? nullptr : m_found.front();
}

// Searches by distance.

void hxAppObjectManager::findCloseBaseObjectList(const hxFactionForSearch& search, const Vec2& center, float radius,
                                                 SearchShape shape, UnitList& out, const SearchOptions& options) const {
    m_found.clear();
    // The limit has to wait for the ranking. With a maximum of 1 and units at distances 80 and 20
    // in list order, a limited search would stop at the one at 80.
    findBasisObjects(search, center, radius, shape, m_found, withoutLimit(options));
    takeNearest(center, out, options);
}

void hxAppObjectManager::findCloseBaseObjectList(const hxFactionForSearch& search, const Vec2& center,
                                                 const hxRect<float>& rect, UnitList& out,
                                                 const SearchOptions& options) const {
    m_found.clear();
    // The rectangle alone decides who is found; the center, which may lie outside it, serves for
    // the directions and the ranking.
    findBasisObjects(search, rect, m_found, withoutLimit(options));
    takeNearest(center, out, options);
}

// Each distance is measured once, and only as many units are put in order as are wanted.
void hxAppObjectManager::takeNearest(const Vec2& center, UnitList& out, const SearchOptions& options) const {
    m_ranked.clear();
    for (hxDefaultObject* unit : m_found) {
        if (!liesToward(options.directions, center, unit->getPos())) continue;
        // The running number breaks ties by list order, which neither nth_element nor sort would
        // preserve by itself.
        m_ranked.push_back({unit->getPos().distanceTo(center), static_cast<int>(m_ranked.size()), unit});
    }

    const auto rank = [](const Ranked& entry) { return std::pair(entry.distance, entry.order); };
    // Distances 30, 10, 20, 10 with a maximum of 2: nth_element brings the two tens to the front,
    // resize drops the rest, and the sort puts entry 1 before entry 3. Without a limit, everything
    // is sorted.
    if (options.maxCount > 0 && options.maxCount < std::ssize(m_ranked)) {
        std::ranges::nth_element(m_ranked, m_ranked.begin() + options.maxCount, {}, rank);
        m_ranked.resize(options.maxCount);
    }
    std::ranges::sort(m_ranked, {}, rank);

    for (const Ranked& entry : m_ranked) {
        out.push_back(entry.unit);
        // Units already in the result use up the limit: with a maximum of 3 and two present, only
        // the nearest is added.
        if (isFull(out, options)) return;
    }
}

void hxAppObjectManager::findBaseObjectList(const UnitList& units, const Vec2& center, UnitList& out,
                                            const SearchOptions& options) const {
    // Neither faction nor distance is tested here; the center matters only for the directions.
    for (hxDefaultObject* unit : units) {
        if (!isFindable(*unit, options) || !liesToward(options.directions, center, unit->getPos())) continue;
        out.push_back(unit);
        if (isFull(out, options)) return;
    }
}

// All the requested bits must be met. From a center of (100, 100), a unit at (100, 120) lies Left,
// Right and Above, so Left with Above accepts it and Below does not. Any is 0 and accepts every
// position.
bool hxAppObjectManager::liesToward(int directions, const Vec2& center, const Vec2& pos) {
    const int sides =
        (pos.x <= center.x ? SearchDirection::Left : 0) | (pos.x >= center.x ? SearchDirection::Right : 0) |
        (pos.y >= center.y ? SearchDirection::Above : 0) | (pos.y <= center.y ? SearchDirection::Below : 0);
    return (sides & directions) == directions;
}

hxObject* hxAppObjectManager::findTouchableObject(const Vec2& pos, float radius) const {
    const hxRect<float> finger = squareAround(pos, radius);
    const distanceCompare isNearer{pos};
    hxObject* nearest = nullptr;
    for (const auto& object : m_touchables) {
        // The list holds weak handles, so an entry whose object is gone must be skipped before
        // anything is asked of it.
        if (!object || object->isMarkedForRemoval() || !object->isCollidedWithRect(finger)) continue;
        // Touching the finger's square only qualifies an object; the distance of its position
        // decides. The comparison is strict, so of two equally near objects the one listed first
        // wins.
        if (!nearest || isNearer(object.get(), nearest)) nearest = object.get();
    }
    return nearest;
}
