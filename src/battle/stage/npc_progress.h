// The spawn timer of one kind of unit. It only counts down: the bases, or the player's taps, ask it to spawn.
#pragma once

#include "data/faction.h"
#include "data/game_object_data.h"
#include "engine/geometry.h"

class hxDefaultObject;

class hxNpcProgress {
public:
    virtual ~hxNpcProgress() = default;

    virtual void update(float dt);
    // Starts a full interval.
    void resetSpawnTime() { m_remaining = m_record.spawnTimeInterval; }

    // Spawns one unit at the base if the kind may.
    void checkAndSpawn(hxDefaultObject* base);
    // Spawns one unit whatever the timer and the population cap say.
    void doSpawnNpc(const CVector2<float>& pos);

    bool isCanSpawnNow(const hxDefaultObject* base) const;
    // Whether one more unit of the kind would take its faction past the base's cap.
    bool isMaxPopulation(const hxDefaultObject* base) const;
    // Whether the stage has any of the kind left to spawn.
    virtual bool isCanSpawn() const { return true; }

    float getRemainSpawnTime() const { return m_remaining; }
    // The part of the interval that has passed, from 0 to 1.
    float getRamainSpawnRatio() const;

protected:
    // In an arena, where there is nothing else to fight, every kind `attacksNpcs`.
    void loadRecord(const std::string& id, bool attacksNpcs);

    hxGameObjectData m_record;  // As the kind will be spawned.
    float m_remaining = 0;
    bool m_active = false;
    int m_level = -1;
    int m_grade = -1;
    Faction m_faction = Faction::Zombie;
};
