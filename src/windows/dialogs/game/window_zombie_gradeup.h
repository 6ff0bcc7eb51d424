// Raises a zombie kind by one grade, for conquest points. The effect that shows the outcome closes it.
#pragma once

#include "progress/game_resource_data.h"
#include "windows/dialogs/window_common.h"

class hxWindowZombieInfo;
class hxZombieUpgradeData;

class hxWindowZombieGradeup : public hxWindowCommon {
public:
    static constexpr int kGradeUpButtonId = 0;

    static hxWindowZombieGradeup* make(Node* parent, int zOrder, int kind, hxWindowZombieInfo* zombieInfo) {
        return open<hxWindowZombieGradeup>(parent, zOrder, kind, zombieInfo);
    }

    void initWindow(int kind, hxWindowZombieInfo* zombieInfo);

private:
    hxZombieUpgradeData& record() const;
    bool isPossible() const;
    void initGradeUpWindow();
    bool addOffer();
    bool addIcon(int grade, platform::Vec2 centre);
    void addLine(const std::string& text, float y, int size, platform::Color3B color);
    void menuCallback(int /*id*/) { doGradeUp(); }
    void doGradeUp();

    int m_kind = 0;
    hxGameResourceData m_cost;
    platform::Weak<hxWindowZombieInfo> m_zombieInfo;
};
