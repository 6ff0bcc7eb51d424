// The page of the quests, which earn souls by themselves. They are opened in order and have no last level.
#pragma once

#include <array>

#include "progress/object_ids.h"
#include "windows/manage/window_manage_common.h"

class hxLayerNpcStatGauage;

class hxWindowManageQuest : public hxWindowManageCommon {
public:
    void initManage() override;
    void update(float dt) override;

    bool isCanOpenQuest(int quest) const;

private:
    void makeBoard(int quest);
    void updateBoard();
    void updateQuestInfo(int quest);
    void updateQuestUpgradeInfo(int quest);

    void clickBoard(int quest, const CVector2<float>& point) override;
    void doBoardAction(int quest) override;
    void levelUp(int quest);
    void open(int quest);

    std::array<hxGxSprite*, kQuestCount> m_questIcons{};
    std::array<hxLayerNpcStatGauage*, kQuestCount> m_cycleGauges{};
};
