// A shot that flies straight or in an arc, and bursts on the first enemy it touches or on the ground. It outlives its
// shooter, and vanishes if it leaves the screen.
#pragma once

#include <optional>

#include "battle/objects/object_type.h"
#include "battle/skills/projectile_data.h"
#include "battle/skills/projectile_move.h"
#include "battle/unit/damage_result.h"
#include "battle/unit/faction_for_search.h"
#include "engine/object.h"

class hxDefaultObject;

class hxProjectile : public hxObject {
public:
    // A shot that does not rotate with its path only faces left or right.
    static hxProjectile* make(platform::Node* parent, const hxDefaultObject& owner, const hxFactionForSearch& victims,
                              const CVector2<float>& from, const CVector2<float>& to, const hxProjectileData& data,
                              float gravity = 0, bool rotateWithPath = true);
    bool init(platform::Node* parent, const hxDefaultObject& owner, const hxFactionForSearch& victims,
              const CVector2<float>& from, const CVector2<float>& to, const hxProjectileData& data, float gravity,
              bool rotateWithPath);

    void update(float dt) final;
    void setMessage(const hxMessage& message) override;

    // The shooter, alive or dead, for as long as it is on the map.
    hxDefaultObject* getParents() const;
    const hxProjectileData& getProjectileData() const { return m_data; }
    // For an arc this stays the launch angle.
    float getRad() const { return m_angle; }
    void setRad(float radians) { m_angle = radians; }
    void setProjectFlyType(ProjectileMove move) { m_move = move; }
    // The taps that it takes to burst the shot.
    void setRemainHitCnt(int count) { m_tapsLeft = count; }
    // By its sprite's rectangle, leaving the screen is noticed but removes nothing.
    void setCheckOutOfScreen(bool check, bool bySpriteRect = false) { m_vanishesOffScreen = check && !bySpriteRect; }
    // Bursts the shot, harmlessly, when it comes down to this height.
    void setGroundHeight(float y) { m_groundHeight = y; }

protected:
    // One frame of a shot that has not burst yet.
    virtual void fly(float dt);

    void enterBattle(platform::Node* parent, const hxDefaultObject& owner, const hxFactionForSearch& victims,
                     const CVector2<float>& from, const hxProjectileData& data);
    void launchAtFirstAngle(const hxDefaultObject& owner);
    void setCourse(float radians);
    void turnSprite(float radians);
    // Counts the hold down; true in the frame in which it ends.
    bool releaseHold(float dt);
    bool isHolding() const { return m_holdTimeLeft > 0; }
    void move(float dt);
    void onlyMoveBySpeed(float dt);

    hxRect<float> getHitSquare(const CVector2<float>& point) const;
    // Without a unit there is only the splash.
    DamageResults sendHit(hxDefaultObject* unit, const CVector2<float>& point, bool boomPerHit);
    // The unit, if any, is the one in front of which the burst shows.
    void boom(const CVector2<float>& point, const hxDefaultObject* unit);

    hxProjectileData m_data;
    hxFactionForSearch m_victims;
    CVector2<float> m_targetPoint;
    float m_angle = 0;
    bool m_rotateBoomEffect = false;

private:
    void updateAngle();
    void updateForFirstAngle(float dt);
    void applyGravity(float dt);

    bool checkHitWithEnemyAndBoom(const CVector2<float>& point);
    bool checkHitAlongStep();
    bool checkHitWithLand();
    // No shot has a range of its own.
    bool checkWeaponRangeAndBoom() const { return false; }
    bool checkHitWitTargetGroundAndRemove();
    void checkOutofScreenAndRemove();
    void pierce(const CVector2<float>& point, const hxDefaultObject& unit);
    void showBoomEffect(const CVector2<float>& point, const hxDefaultObject* unit) const;
    float getBoomEffectScale() const;
    void removeMe() { markForRemoval(); }

    long m_ownerId = kNoObjectId;
    long m_lastPiercedId = kNoObjectId;
    ProjectileMove m_move = ProjectileMove::None;
    CVector2<float> m_previousPos;
    CVector2<float> m_velocity;
    float m_holdTimeLeft = 0;
    float m_gravity = 0;
    float m_gravityTime = 0;
    std::optional<float> m_groundHeight;
    int m_piercingsLeft = 0;
    int m_tapsLeft = 0;
    bool m_rotateWithPath = true;
    bool m_flipped = false;
    bool m_vanishesOffScreen = true;
};
