// The player's profile and statistics, which keep counting while it is open. A player without a nickname finds the way
// to one here.
#pragma once

#include <vector>

#include "windows/dialogs/window_common.h"

class hxWindowUserInfo : public hxWindowCommon {
public:
    static constexpr int kNicknameButtonId = 0;

    static hxWindowUserInfo* make(Node* parent, int zOrder) { return open<hxWindowUserInfo>(parent, zOrder); }

    void initWindow();
    void updateNickname();
    void update(float dt) override { updateStatistics(dt); }

private:
    void initUserInfo();
    void initShowUserInfo();
    void initShowStatistics();
    void updateStatistics(float dt);
    void menuCallback(int id);

    platform::Label* m_nicknameLabel = nullptr;
    platform::MenuItem* m_nicknameButton = nullptr;
    std::vector<platform::Label*> m_statisticsLabels;
    float m_secondsToRefresh = 0;
};
