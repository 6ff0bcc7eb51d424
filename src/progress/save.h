// Holds all that outlives a run of the game, the settings and the player's record, and owns the
// files they are kept in. The rest of the game reaches the wallet and the record through it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/singleton.h"
#include "online/login_data.h"
#include "online/network_statics_data.h"
#include "progress/game_progress_data.h"

class hxSave : public hxSingleton<hxSave> {
public:
    static constexpr long long kNoReservedSave = -1;

    hxSave();

    // Settings. The setters change memory only, until saveConfig().
    void initDefaultSetting();
    bool isUseBgm() const { return m_config.useBgm != 0; }
    void setUseBgm(bool use) { m_config.useBgm = use; }
    bool isUseSound() const { return m_config.useSound != 0; }
    void setUseSound(bool use) { m_config.useSound = use; }
    bool isUsePush() const { return m_config.usePush != 0; }
    void setUsePush(bool use) { m_config.usePush = use; }
    bool isHideBloodEffect() const { return m_config.hideBloodEffect != 0; }
    void setHideBloodEffect(bool hide) { m_config.hideBloodEffect = hide; }
    int getLanguage() const { return m_config.language; }
    void setLanguage(int language) { m_config.language = language; }
    bool isEnabledIdleTimer() const { return m_config.idleTimerEnabled != 0; }
    void setEnableIdleTimer(bool enable) { m_config.idleTimerEnabled = enable; }
    int getCurrentLoginType() const { return m_config.loginType; }
    void setCurrentLoginType(int type, bool reportToServer);
    bool saveConfig() const;
    bool loadConfig();

    // How the last sign-in to the game service ended; `neverTried` is set when there was none.
    bool isGCSignInSuccess(bool& neverTried) const;
    void setGCSignIn(bool success);

    // The developer tools' switches.
    int getShowDebugFlag() const { return m_debugFlags; }
    void setShowDebugFlag(int flags) { m_debugFlags = flags; }
    bool isShowDebug(int mask) const { return (m_debugFlags & mask) != 0; }
    void saveDebugConfig() const;
    void loadDebugConfig();
    void updateInfoByDebugConfig() const;

    // Save timing, in milliseconds of hxLib::getTimeMilliSec(). The battle's auto-save acts on it.
    long long getLastSaveGameMs() const { return m_lastSaveMs; }
    void resetLastSaveGameMs();
    long long getReservedSaveTimeMs() const { return m_reservedSaveMs; }
    // Asks for a save a few seconds from now, so that a burst of taps costs one write.
    void reserveSaveGame();
    void resetReserveSaveGameTime() { m_reservedSaveMs = kNoReservedSave; }

    // The save file.
    // For the developer tools: the save, its backup and all settings.
    static void deleteAllFiles();
    void initSaveData();
    bool isExistSaveFile() const;
    // After loadGame(): false when the server must still be asked for a user id. That is so on a first
    // start, and also when the files were too damaged to yield the id.
    bool isReturningPlayer() const;
    // However this ends, the next load finds either the old or the new progress.
    bool saveGame();
    // Replaces the record with a cloud copy and saves it. A refused text changes nothing.
    bool saveGame(const std::string& cloudText);
    // Loads the save, or else its backup.
    bool loadGame();
    bool loadGame(const std::string& fileName);
    void resetDungeonPlayCount();

    const hxGameProgressData& getGameProgressData() const { return m_progress; }
    hxGameProgressData& getGameProgressDataRef() { return m_progress; }
    hxGamePlayStatistics& getGamePlayStaticsRef() { return m_progress.gamePlayStatistics; }
    hxNetworkStaticsData& getNetworkStaticsRef() { return m_networkStatics; }

    // The wallet. Only the single-slot forms re-evaluate the achievements, and adding a bundle does
    // not count as earning it.
    const hxGameResourceData& getAsset() const { return m_progress.asset; }
    long long getAsset(Asset slot) const { return m_progress.asset.getValue(slot); }
    void setAsset(Asset slot, long long amount);
    void addAsset(Asset slot, long long amount);
    void addAsset(const hxGameResourceData& bundle);
    void useAsset(Asset slot, long long amount);
    void useAsset(const hxGameResourceData& cost);
    bool isCanUseAsset(Asset slot, long long amount) const { return getAsset(slot) >= amount; }
    bool isCanUseAsset(const hxGameResourceData& cost) const;
    void endFoundationEffect();

    // With `forStage` the rules of the running stage apply: dungeons ignore some upgrades.
    long long getMainUpgradeValue(MainUpgrade upgrade, bool forStage) const;

    // An achievement that has no slot is logged, reads as -1 and cannot be written.
    long long getAchievementProgress(int achievement) const;
    void setAchievementProgress(int achievement, long long progress);
    int getAchievmentReceivedRewardLevel(int achievement) const;
    void setAchievmentReceivedRewardLevel(int achievement, int level);
    int getClearedAchievementLevel(int achievement) const;
    int getCurrentProgressAchieveLevelByProgress(int achievement) const;
    bool isReceivedAchievement(int achievement, int level) const;

    // True when any of the bits is set.
    bool isCompleteTutorial(long long bits) const { return (m_progress.tutorial & bits) != 0; }
    void setCompleteTutorial(long long bits, bool complete);

private:
    // Byte for byte the content of the settings file.
    struct Config {
        std::uint8_t useBgm = 1;
        std::uint8_t useSound = 1;
        std::uint8_t usePush = 1;
        std::uint8_t hideBloodEffect = 0;
        std::int32_t language = 0;
        std::int32_t loginType = kLoginNone;
        std::int32_t idleTimerEnabled = 0;
        std::array<std::uint8_t, 8> reserved{};
    };

    bool writeProgress();
    void spend(Asset slot, long long amount);

    Config m_config;
    hxGameProgressData m_progress;
    hxNetworkStaticsData m_networkStatics;
    int m_debugFlags = 0;
    long long m_lastSaveMs = 0;
    long long m_reservedSaveMs = kNoReservedSave;
    bool m_isSaving = false;
    // The save files that the last load could not read. The next save moves them aside before it replaces them.
    std::vector<std::string> m_unreadableFiles;
};

inline hxGameProgressData& playerRecord() {
    return hxSave::getInstance()->getGameProgressDataRef();
}

// An amount times the percent that one of the player's main upgrades stands at.
long long applyUpgradePercent(long long amount, MainUpgrade upgrade);
