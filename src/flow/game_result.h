// The layer that ends a stage: it does the bookkeeping of a win or a loss, shows the banner and moves on.
#pragma once

#include <vector>

#include "data/stage_data.h"
#include "hud/bonus_data.h"
#include "online/network_listener.h"
#include "platform/render/color_layer.h"

class hxGameResult : public platform::ColorLayer, public hxNetworkListener {
public:
    hxGameResult();

    // Called once, right after the layer was added.
    void initResult(bool isWin);
    // The server's result of the dungeon that it runs.
    void setStageResult(const json::Value& record);
    void connectResult(int serial, bool success, const std::string& body, const std::string& tag,
                       const json::Value& result) override;
    void update(float dt) override;

private:
    static constexpr int kNone = -1;

    void logGameResult() const;
    void doClearProcess();
    void recordWin(int stageIndex);
    void dropItem();
    void getReward();
    void sendDungeonResult();
    void sendRankingData() const;

    void initResuiltAnimation();
    void updateResultAnimation(float dt);
    void updateResult(float dt);
    void nextStage();

    hxStageData m_stage;  // A copy, since the stage itself goes before this layer does.
    std::vector<hxBonusData> m_rewards;
    platform::Weak<platform::Node> m_banner;
    int m_nextStageIndex = kNone;
    int m_requestSerial = kNone;
    float m_elapsed = 0;  // Since the banner appeared.
    bool m_isWin = false;
    bool m_isFirstClear = false;
    bool m_isNewBestStage = false;
    bool m_isBannerShown = false;
    bool m_hasLeft = false;
    bool m_isRemoveNextFrame = false;
};

// The picture for a win or a loss.
const char* getResultBannerId(bool isWin);

// Empty while no result is shown.
inline platform::Weak<hxGameResult> g_gameResult;
// When a result last sent rankings, by hxLib::getTimeMilliSec(); -1 before the first.
inline long long g_prevSendRankingDataInGameResultTime = -1;
