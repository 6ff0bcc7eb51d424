// The hub of the game: it owns the managers and knows what is being played.
#pragma once

#include <string>
#include <vector>

#include "engine/singleton.h"
#include "online/facebook.h"
#include "online/game_center.h"
#include "online/ranking_data.h"

class hxGameMap;

namespace json {
class Value;
}
namespace platform {
class Shader;
}

class hxGame : public hxSingleton<hxGame>, public hxGameCenterListener, public hxFacebookListener {
public:
    hxGame();
    ~hxGame() override;

    // Null outside a stage.
    hxGameMap* getCurrentGameMap() const;

    // Draws locked and disabled things grey; null until the shaders are built.
    platform::Shader* getGlProgramStateGreyScale() const;

    // The server's answer to a request to start its dungeon.
    void doStartDungeonFromServer(const json::Value& params);
    // Reports scores to the game service's leaderboards.
    void registerScore(const std::vector<hxRankingData>& list);

    void processGameCenterAuth(int result) override;

    void playSound(const std::string& name);

    // A note for developers; released builds show none.
    [[gnu::format(printf, 1, 2)]] static void showDebugToast(const char* /*format*/, ...) {}
};
