/*
 * Saves and loads the record through real files in a test folder and makes the disk fail in
 * between. gp.hx is the main file, gp.hx.bk the one before it, and gp.hx.tmp the one being
 * written. Many tests save numbered generations, spoil a file or arm g_diskFault, restart, and ask
 * which generation came back. The fault sits in the fsync and rename defined here and is shared by
 * all tests, so it must be armed after the saves that have to succeed.
 */
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <map>
#include <random>
#include <regex>

#include "engine/lib.h"
#include "progress/json_fields.h"
#include "progress/progress_test.h"
#include "progress/save_file.h"

namespace fs = std::filesystem;

namespace {

// Makes some of the coming flushes and renames fail, one after another, or ends the process just before the first.
struct DiskFault {
    // Calls still let through before the fault strikes, with fsync and rename counted together: 2
    // spares two and hits the third. At -1 the fault is off.
    int callsToPass = -1;
    bool kills = false;
    // Calls in a row that fail once callsToPass is 0. When these are used up, calls work again
    // without disarming.
    int failures = 1;

    bool strikes() {
        if (callsToPass < 0 || failures == 0) return false;
        if (callsToPass > 0) {
            --callsToPass;
            return false;
        }
        --failures;
        // SIGKILL cannot be caught, so no cleanup runs and the call that was due never reaches the
        // disk.
        if (kills) std::raise(SIGKILL);
        errno = EIO;
        return true;
    }
} g_diskFault;

}  // namespace

// These take the place of the C library's for the whole test program.
extern "C" int fsync(int file) {
    // Goes straight to the kernel, since calling fsync here would only call this function again.
    // rename below uses renameat for the same reason.
    return g_diskFault.strikes() ? -1 : static_cast<int>(syscall(SYS_fsync, file));
}
extern "C" int rename(const char* from, const char* to) noexcept {
    return g_diskFault.strikes() ? -1 : renameat(AT_FDCWD, from, AT_FDCWD, to);
}

namespace {

class SaveTest : public ProgressTest {
protected:
    // The gold and the region together tell which save a record came from, and whether it is whole.
    bool saveGeneration(int generation) {
        save().setAsset(Asset::Gold, generation * 1000);
        progress().currentRegion = generation;
        return save().saveGame();
    }

    int loadGeneration() {
        // 0 stands for a failed load, so generations start at 1.
        if (!restart()) return 0;
        EXPECT_EQ(save().getAsset(Asset::Gold), progress().currentRegion * 1000);
        return progress().currentRegion;
    }

    // Whether a process that runs `prepare` and then saves the generation was killed.
    bool diesSaving(int generation, const std::function<void()>& prepare) {
        // The child has its own copy of memory, so the faults, signal handlers and limits it sets
        // leave the test itself alone. Only the files are shared.
        const pid_t child = fork();
        if (child == 0) {
            prepare();
            saveGeneration(generation);
            // Returning instead would let the child run on through the remaining tests and their
            // cleanup beside the parent.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // A child that survives a failed save leaves through _exit and gives false; only death by
        // a signal gives true.
        return WIFSIGNALED(status);
    }

    // Needs generations 1 and 2 on disk and a fault already in place. The disk must stay at 2,
    // while the wallet in memory keeps the 3000 that could not be saved.
    void expectFailedSaveChangesNothing() {
        const long long lastSave = save().getLastSaveGameMs();
        // If the clock stood still, a save time updated by mistake would look unchanged.
        env.clock.advanceMs(1000);
        EXPECT_FALSE(saveGeneration(3));
        EXPECT_EQ(save().getAsset(Asset::Gold), 3000);
        EXPECT_EQ(save().getLastSaveGameMs(), lastSave);
        // Looks at the link itself. A plain exists would follow a dangling link and report that
        // nothing is there.
        EXPECT_FALSE(fs::exists(fs::symlink_status(pathOf("gp.hx.tmp"))));
        EXPECT_EQ(loadGeneration(), 2);
    }

    // Leaves 2 in gp.hx and 1 in gp.hx.bk, so the number loaded tells which file was used.
    void saveTwoGenerations() { ASSERT_TRUE(saveGeneration(1) && saveGeneration(2)); }

    // The contents of the copies of a damaged file that were set aside, oldest first: those that earlier versions
    // named by the time, then those numbered since.
    std::vector<std::string> copiesSetAside(const std::string& name) const {
        const std::string family = name + ".unreadable-";
        const std::regex numbered(R"(\d+)");
        const std::regex timed(R"(\d{8}-\d{6}(-\d+)?)");
        // A folder is listed in no set order, so the maps do the sorting. Times have a fixed width
        // and sort correctly as text; plain numbers need a numeric key, because as text 10 comes
        // before 9.
        std::map<std::string, std::string> byTime;
        std::map<unsigned long long, std::string> byNumber;
        for (const fs::directory_entry& entry : fs::directory_iterator(pathOf(""))) {
            const std::string fileName = entry.path().filename().string();
            if (!fileName.starts_with(family)) continue;
            const std::string suffix = fileName.substr(family.size());
            if (std::regex_match(suffix, numbered)) {
                byNumber[std::stoull(suffix)] = env.storage.read(fileName);
            } else if (std::regex_match(suffix, timed)) {
                byTime[suffix] = env.storage.read(fileName);
            } else {
                ADD_FAILURE() << fileName;
            }
        }
        std::vector<std::string> contents;
        for (const auto& [time, content] : byTime) {
            contents.push_back(content);
        }
        for (const auto& [number, content] : byNumber) {
            contents.push_back(content);
        }
        return contents;
    }

    static json::Object withoutKey(json::Object object, std::string_view key) {
        object.erase(key);
        return object;
    }
};

// The fsync and rename calls in one save over an existing file, struck in turn as steps 0, 1 and
// 2. If a save gains such a call, this must grow, or the last one goes untested.
constexpr int kFlushAndRenameCount = 3;

TEST_F(SaveTest, FirstStartIsAFreshGame) {
    EXPECT_FALSE(restart());
    EXPECT_FALSE(save().isExistSaveFile());
    EXPECT_FALSE(save().isReturningPlayer());
    EXPECT_TRUE(progress().zombieUpgradeData[0].isOpened);
    EXPECT_EQ(progress().getRequireKillPopulation(), 7'579'436'417);
    EXPECT_EQ(progress().dungeonProgressData[4].lastResetTime, getNMTimeStamp());
    EXPECT_THAT(progress().remainGetRandomGiftBoxTime, testing::AllOf(testing::Ge(1980), testing::Le(3960)));
}

TEST_F(SaveTest, FilledRecordSurvivesTheFile) {
    progress() = makeFilledRecord();
    ASSERT_TRUE(save().saveGame());
    hxGameProgressData expected = makeFilledRecord();
    expected.lastSaveTime = getNMTimeStamp();
    // Saving stamps the time into the record in memory as well, and changes nothing else there.
    EXPECT_TRUE(progress() == expected);

    ASSERT_TRUE(restart());
    EXPECT_TRUE(progress() == expected);
    EXPECT_TRUE(save().isReturningPlayer());
}

// If this fails, players' saves would no longer load. Mend the code; never regenerate the file.
TEST_F(SaveTest, ReleasedSaveFileStillLoadsAndIsWrittenAlike) {
    fs::copy_file(HORDE_TESTS_DIR "/progress/fixtures/gp.hx", pathOf("gp.hx"));
    ASSERT_TRUE(restart());
    hxGameProgressData expected = makeFilledRecord();
    expected.lastSaveTime = getNMTimeStamp();
    EXPECT_TRUE(progress() == expected);

    ASSERT_TRUE(save().saveGame());
    // The save has turned the released file into the backup, so this compares new bytes with
    // released ones.
    EXPECT_TRUE(env.storage.read("gp.hx") == env.storage.read("gp.hx.bk"));
}

TEST_F(SaveTest, FileDisguisesTheWalletAndTheCloudCopyDoesNot) {
    ASSERT_TRUE(saveGeneration(1));
    const json::Value stored = json::Deserialize(readSaveFile("gp.hx").value());
    EXPECT_EQ(stored.size(), 40u);
    EXPECT_NE(stored["asset"].asArray()[0].asString(), "1000");
    EXPECT_EQ(progress().makeJsonValue()["asset"].asArray()[0].asString(), "1000");
    EXPECT_EQ(env.storage.read("gp.hx").find("user_id"), std::string::npos);
}

TEST_F(SaveTest, CloudCopyReplacesTheRecordAndIsSaved) {
    hxGameProgressData expected = makeFilledRecord();
    ASSERT_TRUE(save().saveGame(json::Serialize(expected.makeJsonValue())));
    expected.lastSaveTime = getNMTimeStamp();
    EXPECT_TRUE(progress() == expected);
    ASSERT_TRUE(restart());
    EXPECT_TRUE(progress() == expected);
}

TEST_F(SaveTest, RefusedCloudCopyChangesNothing) {
    progress().addItemToInventory(kSword, 1, 1, true);
    const hxGameProgressData before = progress();
    const json::Object cloud = makeFilledRecord().makeJsonValue().asObject();

    EXPECT_FALSE(save().saveGame(std::string("{broken")));
    // The keys come from different parts of the record. A copy must be read to the end before it
    // replaces anything, or a late fault would leave a mixture of both records.
    for (const char* key : {"user_id", "itemInventoryData", "asset", "shopAdItem", "startGameTime"}) {
        EXPECT_FALSE(save().saveGame(json::Serialize(withoutKey(cloud, key)))) << key;
    }
    EXPECT_TRUE(progress() == before);
    EXPECT_FALSE(save().isExistSaveFile());
}

TEST_F(SaveTest, FailureToOpenOrWriteKeepsTheOldSave) {
    saveTwoGenerations();
    for (const char* unwritable : {"/no/such/folder/file", "/dev/full"}) {
        SCOPED_TRACE(unwritable);
        // The save opens its temporary file through this link. The first target cannot be opened;
        // /dev/full opens, but writes to it fail for lack of space. The failed save has to remove
        // the link, or the next round could not create its own.
        fs::create_symlink(unwritable, pathOf("gp.hx.tmp"));
        expectFailedSaveChangesNothing();
    }
    EXPECT_TRUE(saveGeneration(4));
}

TEST_F(SaveTest, FailureToFlushOrRenameKeepsTheOldSave) {
    for (int step = 0; step < kFlushAndRenameCount; ++step) {
        SCOPED_TRACE(step);
        saveTwoGenerations();
        g_diskFault = {.callsToPass = step};
        expectFailedSaveChangesNothing();
    }
}

TEST_F(SaveTest, DeathAtAnyStepKeepsTheOldSave) {
    const auto dieAfterWriting = [](rlim_t bytes) {
        return [bytes] {
            const rlimit size{bytes, bytes};
            // Writing beyond the limit raises SIGXFSZ, and the handler turns that into SIGKILL.
            // With 0 the process dies before its first byte is written, with 10'000 partway
            // through the file.
            std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
            setrlimit(RLIMIT_FSIZE, &size);
        };
    };
    std::vector<std::function<void()>> deaths = {dieAfterWriting(0), dieAfterWriting(10'000)};
    for (int step = 0; step < kFlushAndRenameCount; ++step) {
        deaths.push_back([step] { g_diskFault = {.callsToPass = step, .kills = true}; });
    }

    for (const auto& death : deaths) {
        // A killed process cannot clean up, so these saves also have to cope with whatever
        // temporary file it left.
        saveTwoGenerations();
        EXPECT_TRUE(diesSaving(3, death));
        EXPECT_EQ(loadGeneration(), 2);
    }
    // With no fault the child survives and its save counts, which shows that the deaths above came
    // from the faults.
    EXPECT_FALSE(diesSaving(3, [] {}));
    EXPECT_EQ(loadGeneration(), 3);
}

TEST_F(SaveTest, BackupOutlivesASaveWithoutAMainFile) {
    ASSERT_TRUE(saveGeneration(1));
    // Now there is no main file to turn into a backup, so the next save must leave the present
    // backup alone.
    fs::rename(pathOf("gp.hx"), pathOf("gp.hx.bk"));
    ASSERT_TRUE(saveGeneration(2));
    fs::remove(pathOf("gp.hx"));
    EXPECT_EQ(loadGeneration(), 1);
}

TEST_F(SaveTest, CutSaveFallsBackToTheBackup) {
    saveTwoGenerations();
    const std::string whole = env.storage.read("gp.hx");
    const std::string backup = env.storage.read("gp.hx.bk");

    // Runs from one byte short down to 0. The comparison comes before the decrement, so the
    // unsigned size is never used after wrapping.
    for (std::size_t size = whole.size(); size-- > 0;) {
        fs::resize_file(pathOf("gp.hx"), size);
        if (readSaveFile("gp.hx")) ADD_FAILURE() << "accepted " << size << " bytes";
    }

    // The first four bytes become 2,147,483,647 in little-endian order, far more than the file
    // holds.
    const std::string hugeLength = "\xff\xff\xff\x7f" + whole.substr(4);
    for (const std::string& damaged :
         {std::string(), whole.substr(0, 3), whole.substr(0, whole.size() - 1), hugeLength}) {
        env.storage.write("gp.hx", damaged);
        env.storage.write("gp.hx.bk", backup);
        EXPECT_EQ(loadGeneration(), 1);
        // Falling back also puts the backup's bytes into gp.hx, after the damaged file has been
        // set aside.
        EXPECT_TRUE(env.storage.read("gp.hx") == backup);
        // Earlier rounds leave copies too, so only the newest is compared. Even an empty file is
        // kept.
        const std::vector<std::string> copies = copiesSetAside("gp.hx");
        EXPECT_TRUE(!copies.empty() && copies.back() == damaged) << "the newer file is kept";
    }
}

TEST_F(SaveTest, RefusedLoadSalvagesWhatCameBeforeTheFault) {
    ASSERT_TRUE(saveGeneration(5));
    const json::Object stored = json::Deserialize(readSaveFile("gp.hx").value()).asObject();
    // Reading stops at the first missing field and keeps what it has. questUpgradeData is read
    // before the wallet, so the gold is lost with it; the other two come later, so 5 * 1000
    // survives.
    const std::pair<const char*, long long> goldByLostKey[] = {
        {"questUpgradeData", 0}, {"assetUse", 5000}, {"shopAdItem", 5000}};
    for (const auto& [key, gold] : goldByLostKey) {
        SCOPED_TRACE(key);
        // With the old file gone, the write has nothing to move to the backup name. There is no
        // gp.hx.bk either, so the restart depends on this one file.
        fs::remove(pathOf("gp.hx"));
        ASSERT_TRUE(writeSaveFile("gp.hx", "unused", json::Serialize(withoutKey(stored, key))));
        EXPECT_FALSE(restart());
        EXPECT_TRUE(save().isReturningPlayer());
        EXPECT_EQ(save().getAsset(Asset::Gold), gold);
        EXPECT_EQ(progress().assetCash, hxGameResourceData());
    }
}

TEST_F(SaveTest, PlayerWhoseFilesAreBothUnreadableNeedsANewId) {
    env.storage.write("gp.hx", "rubbish");
    env.storage.write("gp.hx.bk", "more rubbish");
    EXPECT_FALSE(restart());
    EXPECT_TRUE(save().isExistSaveFile());
    EXPECT_FALSE(save().isReturningPlayer());
}

// The newest few copies of each of the two files, oldest first; `lone` had no backup beside it.
TEST_F(SaveTest, UnreadableFilesAreSetAsideBeforeTheFirstSaveReplacesThem) {
    constexpr long long kDayMs = 86'400'000;
    for (const char* round : {"1", "2", "3", "4", "lone"}) {
        env.clock.advanceMs(kDayMs);
        const std::string save = "damaged save " + std::string(round);
        const std::string backup = "damaged backup " + std::string(round);
        env.storage.write("gp.hx", save);
        if (round == std::string_view("lone")) {
            // The round before left a readable backup, which would rescue the load.
            fs::remove(pathOf("gp.hx.bk"));
        } else {
            env.storage.write("gp.hx.bk", backup);
        }
        EXPECT_FALSE(restart());
        EXPECT_EQ(env.storage.read("gp.hx"), save) << "a load alone changes nothing";
        progress().userId = "player-1";  // As the server gives it to a player whose files are lost.
        // The first save sets the damaged files aside, and the second gives gp.hx a good backup
        // again.
        ASSERT_TRUE(saveGeneration(1) && saveGeneration(2));
    }
    EXPECT_EQ(loadGeneration(), 2);
    ASSERT_TRUE(saveGeneration(3));

    using testing::ElementsAre;
    // Five damaged saves and four damaged backups came in, and three of each remain. The two files
    // are counted apart, so the round without a backup pushes out no backup copy.
    EXPECT_THAT(copiesSetAside("gp.hx"), ElementsAre("damaged save 3", "damaged save 4", "damaged save lone"));
    EXPECT_THAT(copiesSetAside("gp.hx.bk"), ElementsAre("damaged backup 2", "damaged backup 3", "damaged backup 4"));
}

// Copies kept by earlier versions, named by the time, go first, and the new copy stays whatever the calendar says.
TEST_F(SaveTest, SetAsideCopiesArePrunedOldestFirstWhenTheClockIsSetBack) {
    std::vector<std::string> expected = {"copy of an earlier version", "second copy of an earlier version"};
    env.storage.write("gp.hx.unreadable-20240316-120000", expected[0]);
    env.storage.write("gp.hx.unreadable-20240316-120000-2", expected[1]);
    constexpr long long kDayMs = 86'400'000;
    for (const char* round : {"1", "2", "3", "4"}) {
        SCOPED_TRACE(round);
        // Each round is a day earlier than the last. Ordered by time, the new copy would look
        // oldest and be the one to go.
        env.clock.setWallMs(hxLib::getTimeMilliSec() - kDayMs);
        const std::string damaged = "damaged save " + std::string(round);
        env.storage.write("gp.hx", damaged);
        EXPECT_FALSE(restart());
        // Just one save: a second would leave a readable gp.hx.bk, and the next restart would
        // succeed.
        ASSERT_TRUE(saveGeneration(1));
        expected.push_back(damaged);
        // Three copies stay. The two from earlier versions drop out in rounds 2 and 3, and
        // "damaged save 1" in round 4.
        if (expected.size() > 3) expected.erase(expected.begin());
        EXPECT_EQ(copiesSetAside("gp.hx"), expected);
    }
}

// A damaged file that cannot be moved aside is copied aside; one that cannot be copied either is saved over.
TEST_F(SaveTest, FileThatCannotBeMovedAsideIsCopiedAside) {
    const std::pair<int, std::vector<std::string>> copiesByFailures[] = {{1, {"damaged 1"}}, {2, {"damaged 1"}}};
    for (const auto& [failures, copies] : copiesByFailures) {
        SCOPED_TRACE(failures);
        const std::string damaged = "damaged " + std::to_string(failures);
        env.storage.write("gp.hx", damaged);
        // The first round ends with its damaged file as the backup. Left there, it would be a
        // second file to set aside and could use up failures meant for gp.hx.
        fs::remove(pathOf("gp.hx.bk"));
        EXPECT_FALSE(restart());
        progress().userId = "player-1";
        g_diskFault = {.callsToPass = 0, .failures = failures};  // The move, and then the copy's flush.
        ASSERT_TRUE(saveGeneration(failures));
        EXPECT_EQ(copiesSetAside("gp.hx"), copies);
        // Since it was not moved away, the damaged file goes the way of any old main file and
        // becomes the backup.
        EXPECT_EQ(env.storage.read("gp.hx.bk"), damaged);
        EXPECT_EQ(loadGeneration(), failures);
    }
    EXPECT_THAT(env.log.errors(), testing::Contains(testing::HasSubstr("nor moved aside; the next save replaces it")));
}

// Swaps numbers for extreme ones. The text stays well formed, so that the values reach the rules.
json::Value garbleNumbers(const json::Value& value, std::mt19937& random) {
    constexpr long long kExtremes[] = {INT_MAX, INT_MIN, LLONG_MAX, LLONG_MIN, 0, -1};
    if (value.isObject()) {
        json::Object object = value.asObject();
        for (const auto& [key, member] : value.asObject()) {
            // The item count stays as it is, so that it still agrees with the items.
            if (key != "itemInventoryData_size") object[key] = garbleNumbers(member, random);
        }
        return object;
    }
    if (value.isArray()) {
        return makeJsonArray(value.asArray(),
                             [&](const json::Value& element) { return garbleNumbers(element, random); });
    }
    if (random() % 2 == 0) return value;
    const long long extreme = kExtremes[random() % std::size(kExtremes)];
    // Text stays text and the rest become plain numbers, so the value turns extreme while amounts
    // keep their stored form.
    return value.isString() ? amountToJson(extreme) : json::Value(extreme);
}

TEST_F(SaveTest, GarbledFilesNeverCrash) {
    const json::Value record = makeFilledRecord().makeJsonValue();
    // The fixed seed repeats the same sequence on each run, so a failure can be reproduced.
    std::mt19937 random(7);

    int loadedCount = 0;
    for (int round = 0; round < 12; ++round) {
        std::string garbled = json::Serialize(garbleNumbers(record, random));
        // Rounds 0, 3, 6 and 9 also get one random byte, which may break the text. The other eight
        // have to load, hence the 8 at the end.
        if (round % 3 == 0) garbled[random() % garbled.size()] = static_cast<char>(random());
        ASSERT_TRUE(writeSaveFile("gp.hx", "unused", garbled));
        env.storage.write("config.hx", garbled.substr(random() % 1000, random() % 40));

        m_save.emplace();
        loadedCount += save().loadGame();
        initNMDateData(1'800'000'000, "2027-1-15-14-8-0-0");
        for (int type = 0; type < std::ssize(progress().dungeonProgressData); ++type) {
            // The answers do not matter; these calls only have to return when the stored counts
            // and times are extreme.
            progress().isCanPlayDungeon(type);
            progress().dungeonProgressData[type].lastResetTime.getPassSeconds();
            progress().dungeonProgressData[type].lastResetTime.getRealDateData();
        }
        for (const auto& [index, item] : progress().itemInventoryData)
            hxItemInventoryData(item).updateItemData();
        save().resetDungeonPlayCount();
    }
    EXPECT_GE(loadedCount, 8);
}

TEST_F(SaveTest, LaterReservationWinsAndASaveClearsIt) {
    save().reserveSaveGame();
    env.clock.advanceMs(500);
    save().reserveSaveGame();
    // Counted from the second call, which is 3500 ms after the first.
    EXPECT_EQ(save().getReservedSaveTimeMs(), hxLib::getTimeMilliSec() + 3000);
    ASSERT_TRUE(save().saveGame());
    EXPECT_EQ(save().getReservedSaveTimeMs(), hxSave::kNoReservedSave);
    EXPECT_EQ(save().getLastSaveGameMs(), hxLib::getTimeMilliSec());
}

TEST_F(SaveTest, SettingsKeepTheirFileLayout) {
    save().setUseSound(false);
    save().setHideBloodEffect(true);
    save().setLanguage(1);
    save().setCurrentLoginType(kLoginFacebook, false);
    save().setEnableIdleTimer(true);
    ASSERT_TRUE(save().saveConfig());
    // The size is given because the text contains zero bytes, and a plain literal would end at the
    // first of them: 4 + 4 + 4 + 4 + 8 = 24.
    const std::string expected(
        "\1\0\1\1"
        "\1\0\0\0"
        "\3\0\0\0"
        "\1\0\0\0"
        "\0\0\0\0\0\0\0\0",
        24);
    EXPECT_EQ(env.storage.read("config.hx"), expected);

    restart();
    EXPECT_FALSE(save().isUseSound());
    EXPECT_EQ(save().getCurrentLoginType(), kLoginFacebook);

    // The cut falls inside the third group. Although the first eight bytes are whole, both
    // settings checked below return to their defaults.
    env.storage.write("config.hx", expected.substr(0, 10));
    restart();
    EXPECT_TRUE(save().isUseSound());
    EXPECT_EQ(save().getCurrentLoginType(), kLoginNone);
}

TEST_F(SaveTest, SignInResultAndDeveloperFlagsPersist) {
    bool neverTried = false;
    EXPECT_FALSE(save().isGCSignInSuccess(neverTried));
    EXPECT_TRUE(neverTried);
    // A failed sign-in still counts as tried.
    for (bool success : {true, false}) {
        save().setGCSignIn(success);
        EXPECT_EQ(save().isGCSignInSuccess(neverTried), success);
        EXPECT_FALSE(neverTried);
    }

    // 0x14 has bits 2 and 4. 0x5 shares bit 2, and one shared bit is enough; 0x3 has bits 0 and 1
    // and shares none.
    save().setShowDebugFlag(0x14);
    save().saveDebugConfig();
    restart();
    EXPECT_TRUE(save().isShowDebug(0x5));
    EXPECT_FALSE(save().isShowDebug(0x3));
}

}  // namespace
