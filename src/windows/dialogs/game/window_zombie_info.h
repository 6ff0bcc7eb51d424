// One zombie kind in detail: a live portrait, its base stats, and the ways to its equipment and its next grade.
#pragma once

#include <array>

#include "data/equip_type.h"
#include "hud/new_mark.h"
#include "windows/dialogs/window_common.h"

class hxZombieUpgradeData;
struct hxGameObjectData;

class hxWindowZombieInfo : public hxWindowCommon {
public:
    static constexpr int kGradeUpButtonId = 1;
    static constexpr int kFirstSlotId = 11000;  // The equipment types follow in order.

    static hxWindowZombieInfo* make(Node* parent, int zOrder, int kind) {
        return open<hxWindowZombieInfo>(parent, zOrder, kind);
    }

    void initWindow(int kind);
    // Has the dialog rebuilt in its next frame, so that the caller can finish first.
    void updateZombieInfo() { m_isStale = true; }
    void update(float dt) override;

private:
    enum class Pose { Wait, Run, Attack };

    const hxZombieUpgradeData& record() const;
    void doUpdateZombieInfo();
    void buildContent();
    void addPortrait(const hxGameObjectData& unit);
    void addTexts(const std::string& unitId);
    void addStats(const hxGameObjectData& unit);
    void updateZombieEquipInfo();
    bool addSlotButton(int slot);
    void updateNewMark(float dt);
    void setNpcState(Pose pose);
    void updateNpc(float dt);
    void menuCallback(int id);
    void clickEquipment(EquipType type);

    int m_kind = 0;
    platform::Weak<Node> m_content;
    platform::Weak<platform::Menu> m_equipment;
    std::array<NewMark, kEquipTypeCount> m_newMarks;
    NewMarkTimer m_newMarkTimer;
    hxGxSprite* m_preview = nullptr;
    Pose m_pose = Pose::Wait;
    float m_poseSecondsLeft = 0;
    bool m_isStale = false;
};
