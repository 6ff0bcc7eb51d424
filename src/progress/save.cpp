/*
 * Keeps the settings, the sign-in result, the debug switches and the player's progress in local
 * files. Construction loads the settings and switches only; the progress waits for loadGame. A
 * save runs from saveGame through writeProgress, which puts the wallets into their file form,
 * serialises the record and hands the text to writeSaveFile. loadGame lists the files it could not
 * read in m_unreadableFiles, and the next writeProgress empties that list.
 */
#include "progress/save.h"

#include <bit>
#include <optional>
#include <utility>

#include "data/dungeon_data.h"
#include "engine/engine_root.h"
#include "engine/file.h"
#include "engine/lib.h"
#include "engine/logger.h"
#include "flow/game.h"
#include "json/json.h"
#include "online/network_commands.h"
#include "platform/app/application.h"
#include "platform/scene/director.h"
#include "progress/language.h"
#include "progress/save_file.h"

namespace {

constexpr const char* kConfigFile = "config.hx";
constexpr const char* kSaveFile = "gp.hx";
constexpr const char* kBackupFile = "gp.hx.bk";
constexpr const char* kSignInFile = "gcsign.hx";
constexpr const char* kDebugConfigFile = "dc.hx";

constexpr long long kReservedSaveDelayMs = 3000;

// While it lives, the record's wallets read and write the disguised numbers that stand in the save file.
class SaveFileForm {
public:
    explicit SaveFileForm(hxGameProgressData& progress) : m_progress(progress) { m_progress.toValueForSave(); }
    // Converting back in the destructor covers every way out of the scope, including a failed
    // write or a refused text.
    ~SaveFileForm() { m_progress.toValueAfterLoad(); }
    SaveFileForm(const SaveFileForm&) = delete;
    SaveFileForm& operator=(const SaveFileForm&) = delete;

private:
    hxGameProgressData& m_progress;
};

}  // namespace

hxSave::hxSave() {
    resetLastSaveGameMs();
    // The defaults come first so that a stored settings file overrides the language taken from the
    // device. The debug switches are loaded before the last call applies the settings to the
    // engine.
    initDefaultSetting();
    loadConfig();
    loadDebugConfig();
    updateInfoByDebugConfig();
}

void hxSave::initDefaultSetting() {
    setLanguage(platform::deviceLanguage() == "ko" ? kLanguageKorean : kLanguageEnglish);
}

void hxSave::setCurrentLoginType(int type, bool reportToServer) {
    m_config.loginType = type;
    if (reportToServer) netChangeLoginType(type, nullptr);
}

bool hxSave::saveConfig() const {
    // The struct is written as raw bytes, so its layout is the file format: four one-byte
    // switches, three 4-byte numbers and 8 reserved bytes make 24. A new setting has to come out
    // of the reserved bytes, or older files will no longer match.
    static_assert(sizeof(Config) == 24 && std::endian::native == std::endian::little,
                  "the layout of the settings file");
    hxFile file;
    return file.wOpenF(kConfigFile) && file.write(&m_config, sizeof m_config) && file.close();
}

bool hxSave::loadConfig() {
    hxFile file;
    if (!file.rOpenF(kConfigFile)) return false;
    // A file that was cut short leaves every setting as it is.
    if (Config stored; file.read(&stored, sizeof stored)) m_config = stored;
    // True means that the file could be opened, even when it was too short to be used.
    return true;
}

bool hxSave::isGCSignInSuccess(bool& neverTried) const {
    // A missing file and a recorded failure both return false; only this flag tells them apart.
    neverTried = !hxFile::isExistFile(kSignInFile);
    hxFile file;
    return file.rOpenF(kSignInFile) && file.readBool();
}

void hxSave::setGCSignIn(bool success) {
    if (hxFile file; file.wOpenF(kSignInFile)) file.writeBool(success);
}

void hxSave::saveDebugConfig() const {
    if (hxFile file; file.wOpenF(kDebugConfigFile)) file.writeInt(m_debugFlags);
}

void hxSave::loadDebugConfig() {
    if (hxFile file; file.rOpenF(kDebugConfigFile)) m_debugFlags = file.readInt();
}

void hxSave::updateInfoByDebugConfig() const {
    platform::Director::get().setDisplayStats(false);
    // The engine root may not exist yet, and then nothing is applied. The setting says enabled
    // while the engine asks for disabled, hence the negation.
    if (auto* root = hxEngineRoot::getInstance()) root->setIdleTimerDisabled(!isEnabledIdleTimer());
}

void hxSave::resetLastSaveGameMs() {
    m_lastSaveMs = hxLib::getTimeMilliSec();
}

void hxSave::reserveSaveGame() {
    // Every call moves the deadline: requests at 1000 and 2000 ms leave one save due at 5000, not
    // at 4000.
    m_reservedSaveMs = hxLib::getTimeMilliSec() + kReservedSaveDelayMs;
    hxLogger::log(LogLevel::Debug, "hxSave::reserveSaveGame = %lld", m_reservedSaveMs);
}

void hxSave::deleteAllFiles() {
    for (const char* name : {kConfigFile, kSaveFile, kBackupFile, kSignInFile, kDebugConfigFile}) {
        hxFile::deleteFile(name);
    }
}

void hxSave::initSaveData() {
    // One stamp serves the daily check and all dungeons, so their periods start at the same
    // moment.
    const hxNMTimeStamp now = getNMTimeStamp();
    m_progress.checkDailyConnectionTime = now;
    m_progress.continuationConnectDay = 0;
    m_progress.gamePlayStatistics = {};
    m_progress.conquerCount = 0;
    m_progress.initGetRandomGiftBoxTime();
    for (hxDungeonProgressData& dungeon : m_progress.dungeonProgressData) {
        dungeon.lastResetTime = now;
        dungeon.spawnZombieIndex.fill(hxDungeonProgressData::kFreeSlot);
    }
    m_progress.initForConquerReset();
}

bool hxSave::isExistSaveFile() const {
    return hxFile::isExistFile(kSaveFile);
}

bool hxSave::isReturningPlayer() const {
    return isExistSaveFile() && !m_progress.userId.empty();
}

bool hxSave::saveGame() {
    // A call made while a save is still running is refused here, before it can touch the
    // reservation or the time of the last save.
    if (m_isSaving) {
        hxGame::showDebugToast("saveGame oops alredy saving!");
        return false;
    }
    hxGame::showDebugToast("saveGame start");
    m_isSaving = true;
    const bool saved = writeProgress();
    m_isSaving = false;

    // The reservation is dropped even when the write failed, so the same request does not fire
    // again. The time of the last save moves only on success.
    resetReserveSaveGameTime();
    if (saved) {
        resetLastSaveGameMs();
    } else {
        hxGame::showDebugToast("saveGame fail");
    }
    return saved;
}

bool hxSave::writeProgress() {
    // The list is emptied as it is taken, so each file is set aside once and a later save does not
    // move away the good file written below.
    for (const std::string& name : std::exchange(m_unreadableFiles, {})) {
        setUnreadableFileAside(name);
    }
    // The time is set before the record is serialised, and the old one is kept so that a failed
    // write can put it back.
    const hxNMTimeStamp previousSaveTime = std::exchange(m_progress.lastSaveTime, getNMTimeStamp());
    const SaveFileForm form(m_progress);
    if (writeSaveFile(kSaveFile, kBackupFile, json::Serialize(m_progress.makeJsonValue()))) return true;
    m_progress.lastSaveTime = previousSaveTime;
    return false;
}

bool hxSave::saveGame(const std::string& cloudText) {
    // Whatever a refused text has already written is thrown away with this copy. Unlike a local
    // load, no SaveFileForm is used, so the amounts are read in the wallets' ordinary form.
    hxGameProgressData restored = m_progress;
    if (!restored.initFromJsonValue(json::Deserialize(cloudText))) return false;
    m_progress = std::move(restored);
    // From here on false means that the save failed, while the cloud record is already in memory.
    return saveGame();
}

bool hxSave::loadGame() {
    m_unreadableFiles.clear();
    if (loadGame(kSaveFile)) return true;
    // Tells an unreadable save from an absent one: only an existing file needs to be set aside
    // later.
    const bool hasSave = hxFile::isExistFile(kSaveFile);
    if (!hxFile::isExistFile(kBackupFile)) {
        if (hasSave) m_unreadableFiles = {kSaveFile};
        return false;
    }
    // The backup takes the unreadable file's place, or the next save would rotate that file over the only good copy.
    // The backup is read where it is, and the newer file is set aside before the backup replaces it.
    if (loadGame(kBackupFile)) {
        setUnreadableFileAside(kSaveFile);
        hxFile::renameFile(kBackupFile, kSaveFile);
        return true;
    }
    if (hasSave) {
        // Neither file could be read. Both keep their names for now, and the next writeProgress
        // sets them aside.
        m_unreadableFiles = {kSaveFile, kBackupFile};
        return false;
    }
    // A backup alone still takes the save's name, and so still counts as a save file.
    hxFile::renameFile(kBackupFile, kSaveFile);
    m_unreadableFiles = {kSaveFile};
    return false;
}

bool hxSave::loadGame(const std::string& fileName) {
    const std::optional<std::string> text = readSaveFile(fileName);
    if (!text) return false;

    // The wallets must be in file form before the parse, because the text holds disguised amounts.
    // Leaving the function turns them back.
    const SaveFileForm form(m_progress);
    if (!m_progress.initFromJsonValue(json::Deserialize(*text))) return false;
    hxGame::showDebugToast("loadGame success");
    return true;
}

void hxSave::resetDungeonPlayCount() {
    bool anyChanged = false;
    for (int type = 0; type < kDungeonCount; ++type) {
        // Each dungeon reports its own change, and the results are gathered so that several resets
        // cost a single save.
        bool changed = false;
        m_progress.dungeonProgressData[type].resetDungeon(type, changed);
        anyChanged |= changed;
    }
    if (anyChanged) saveGame();
}
