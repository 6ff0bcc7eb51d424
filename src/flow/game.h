// The hub of the game: it owns the managers, knows what is being played, and starts stages and dungeons.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/singleton.h"
#include "online/facebook.h"
#include "online/game_center.h"
#include "online/ranking_data.h"
#include "platform/base/ref.h"

class hxAppObjectManager;
class hxBackbuttonAction;
class hxGameMap;
class hxGameProgress;
struct hxStageData;
namespace json {
class Value;
}
namespace platform {
class Node;
class Shader;
class Sprite;
class Texture;
}  // namespace platform

// The store that this build is sold in, as analytics know it.
inline constexpr char kStorePlatformName[] = "google";
inline float EFFECT_SOUND_VOLUME = 1.0f;

class hxGame : public hxSingleton<hxGame>, public hxGameCenterListener, public hxFacebookListener {
public:
    hxGame();
    ~hxGame() override;

    // Reads the sheets and records the device's login. Every loading does it anew.
    void init();
    void resetGameData();

    // One shader draws locked and disabled things grey and the other undoes that; both are null until built.
    void initShader();
    void releaseShader();
    platform::Shader* getGlProgramStateGreyScale() const { return m_greyScaleShader.get(); }
    platform::Shader* getGlProgramStateNormalScale() const { return m_normalScaleShader.get(); }

    // Play.

    // Enters the game state, at the player's current region.
    void startGame();
    // Replaces the stage within the running state.
    void startStage(int stageIndex);
    // Counts a play and enters the dungeon, or asks the server to if it is the server's.
    void startDungeon(int dungeonType);
    void doStartDungeon(int dungeonType);
    void doStartDungeonFromServer(const json::Value& params);
    // Keeps the progress of a player who is leaving, whenever the auto-save would be allowed to.
    void saveBeforeLeaving();

    // Null outside a stage.
    hxGameMap* getCurrentGameMap() const { return m_currentGameMap.get(); }
    void setCurrentGameMap(hxGameMap* map);
    hxAppObjectManager* getAppObjectManager() const;
    // Starts the idle timers under the state's layer.
    void initGameProgress(platform::Node* stateLayer);
    // Null outside the game and dungeon states.
    hxGameProgress* getCurrentGameProgress() const { return m_currentGameProgress.get(); }
    int getCurrentStageIndex() const { return m_currentStageIndex; }

    // The back key goes to the handler added last.

    void addKeyboardListenerForBackButton(hxBackbuttonAction* handler);
    void removeKeyboardListenerForBackButton(hxBackbuttonAction* handler);
    void clearAllKeyboardListenerForBackButton() { m_backButtonHandlers.clear(); }
    int getKeyboardListerForBackButtonSize() const { return static_cast<int>(m_backButtonHandlers.size()); }
    void clickBackButton(hxBackbuttonAction* fallback);

    // Sound.

    void playSound(const std::string& id);
    void preloadSound(const std::string& id);
    void playRandomBGM(bool stopFirst);

    // Textures that can be let go later.

    void loadSpriteToMemory(const std::string& name);
    void clearSpriteFromMemory(const std::string& name);
    void addSpriteForRemoveAfterStageEnd(const std::string& name) { m_stageSprites.insert(name); }
    void clearSpriteForRemoveAfterStageEnd(const std::string& name);
    void clearSpriteForRemoveAfterStageEnd();
    void addReservedRemoveSprite(const platform::Sprite* sprite);
    void addReservedRemoveSprite(const platform::Texture* texture);
    void removeReservedRemoveSprite();
    void clearReservedRemoveSpriteList() { m_reservedTextures.clear(); }

    // The game service and the social login.

    void initGameCenter(hxGameCenterListener* listener);
    void initSocialLogin();
    bool isGameCenterSignedIn() const { return m_isGameCenterSignedIn; }
    void processGameCenterAuth(int result) override;
    void changeLoginState(bool loggedIn, bool other) override;
    void updateLoginInfo(const hxFacebookLoginData& data, bool ok) override;
    void registerScore(const std::vector<hxRankingData>& list);
    // Empty for a slot that the game service does not have.
    std::string getAchievementId(int slot) const;
    // Reports a percent only if it is above the last one reported for the slot.
    void unlockAchievement(int slot, int percent = kUnlockedPercent);

    // Hooks for developer builds and for local notifications; released builds have neither.
    void initShowDebugInfo(platform::Node* /*parent*/) {}
    void updateAllPush() {}
    void cancelAllPush() {}
    [[gnu::format(printf, 1, 2)]] static void showDebugToast(const char* /*format*/, ...) {}

private:
    static constexpr int kUnlockedPercent = 100;

    struct Managers;

    // Marks the stage as the one being played, with no units spawned yet.
    void beginStage(int stageIndex);
    // The stage's pictures are loaded behind a cover before the stage is built.
    void addStageStarter(const hxStageData& stage);

    std::unique_ptr<Managers> m_managers;
    platform::Retained<platform::Shader> m_greyScaleShader;
    platform::Retained<platform::Shader> m_normalScaleShader;

    platform::Weak<hxGameMap> m_currentGameMap;
    platform::Weak<hxGameProgress> m_currentGameProgress;
    int m_currentStageIndex = -1;
    std::vector<hxBackbuttonAction*> m_backButtonHandlers;  // Each leaves in its destructor.

    std::set<std::string> m_stageSprites;
    std::set<const platform::Texture*> m_reservedTextures;  // Only compared, never followed.

    void* m_gameCenter = nullptr;
    bool m_isGameCenterSignedIn = false;
    std::map<int, int> m_reportedAchievementPercents;
};
