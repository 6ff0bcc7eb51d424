// The real program is killed around its saves, and starved of disk. HORDE_KILLS says how often it is killed.
//
// Between two runs the test marks each save with a play time of its own, and the game's report to the event log tells
// which one it has loaded.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>
#include <sched.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <condition_variable>
#include <filesystem>
#include <random>
#include <regex>

#include "json/json.h"
#include "progress/nm_time_stamp.h"
#include "progress/save_file.h"
#include "support/environment_number.h"
#include "support/rich_player.h"
#include "support/test_environment.h"

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

constexpr const char* kSave = "gp.hx";
constexpr const char* kBackup = "gp.hx.bk";
constexpr long long kMsPerMinute = 60'000;
constexpr int kMinutesBetweenMarks = 10;

// Takes the place of the event log, and hears each start of a game.
class StartListener {
public:
    StartListener() {
        m_http.set_keep_alive_max_count(1);
        m_http.Post(".*", [this](const httplib::Request& request, httplib::Response&) { hear(request.body); });
        m_port = m_http.bind_to_any_port("127.0.0.1");
        m_thread = std::jthread([this] { m_http.listen_after_bind(); });
    }
    ~StartListener() { m_http.stop(); }

    std::string url() const { return "http://127.0.0.1:" + std::to_string(m_port); }

    /// The minutes played in the save that the game has started from.
    std::optional<int> waitForStart() {
        std::unique_lock lock(m_mutex);
        m_started.wait_for(lock, 180s, [this] { return m_minutes.has_value(); });
        return std::exchange(m_minutes, std::nullopt);
    }

private:
    void hear(const std::string& line) {
        std::smatch match;
        if (!std::regex_search(line, match, std::regex(R"(;ACCESS;start;[^;]*;\d+;(\d+);)"))) return;
        const std::scoped_lock lock(m_mutex);
        m_minutes = std::stoi(match[1]);
        m_started.notify_one();
    }

    httplib::Server m_http;
    int m_port = 0;
    std::mutex m_mutex;
    std::condition_variable m_started;
    std::optional<int> m_minutes;
    std::jthread m_thread;
};

class Survival : public testing::Test {
protected:
    Survival() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The program unloads the graphics driver as it ends, and what the driver keeps would count as leaked.
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        env.package.write("settings", "log_url = " + m_listener.url() + '\n');
    }
    ~Survival() override {
        if (m_game > 0) end(SIGKILL);
    }

    /// Returns once a stage is being played, and so the game would save.
    void startAndExpectNewestSave(rlim_t maxFileSize = RLIM_INFINITY) {
        const std::string settingsFile = env.package.pathOf("settings");
        const std::string logFile = env.package.pathOf("log");
        m_game = fork();
        if (m_game == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            const rlimit limit{maxFileSize, maxFileSize};
            setrlimit(RLIMIT_FSIZE, &limit);
            dup2(open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRWXU), STDERR_FILENO);
            execl(HORDE_BUILD_DIR "/horde", "horde", "--data-dir", env.storage.path().c_str(), "--window", "200x300",
                  "--settings", settingsFile.c_str(), nullptr);
            _exit(1);
        }
        ASSERT_EQ(m_listener.waitForStart(), m_newestMark) << env.package.read("log");
        std::this_thread::sleep_for(m_stageDelay);
    }

    int end(int signal) {
        int status = 0;
        kill(m_game, signal);
        waitpid(std::exchange(m_game, 0), &status, 0);
        return status;
    }

    /// Asks the game to leave, which saves, and kills it a moment after that many steps of writing the file.
    void killWhileSaving(int steps, std::chrono::microseconds delay) {
        const int watcher = inotify_init1(IN_CLOEXEC);
        inotify_add_watch(watcher, env.storage.path().c_str(), IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO);
        kill(m_game, SIGTERM);
        for (pollfd news{watcher, POLLIN, 0}; steps > 0 && poll(&news, 1, 2000) > 0;) {
            alignas(inotify_event) char buffer[sizeof(inotify_event) + NAME_MAX + 1];
            const ssize_t size = read(watcher, buffer, sizeof buffer);
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && std::string_view(event->name).starts_with(kSave)) --steps;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        if (delay > 0us) std::this_thread::sleep_for(delay);
        end(SIGKILL);
        close(watcher);
    }

    static json::Value readSave(const char* name) { return json::Deserialize(readSaveFile(name).value_or("")); }

    /// The save that this run began with, or a later one, must be whole and where the game looks first.
    void checkAndMarkSaves() {
        const json::Value newest = readSave(fs::exists(env.storage.pathOf(kSave)) ? kSave : kBackup);
        ASSERT_TRUE(newest.isObject());
        const long long minutes = newest["gamePlayStatistics"]["playtime"].asLongLong() / kMsPerMinute;
        ASSERT_EQ(minutes / kMinutesBetweenMarks, m_newestMark / kMinutesBetweenMarks);

        for (const char* name : {kBackup, kSave}) {
            json::Object save = readSave(name).asObject();
            if (save.empty()) continue;
            m_newestMark += kMinutesBetweenMarks;
            json::Object statistics = save["gamePlayStatistics"].asObject();
            statistics["playtime"] = std::to_string(m_newestMark * kMsPerMinute);
            save["gamePlayStatistics"] = statistics;
            // A tutorial, or the reward for time away, would wait for the player and hold the saves back.
            save["tutorial"] = std::to_string(kAllTutorials);
            save["lastSaveTime"] = hxNMTimeStamp().makeJsonValue();
            fs::remove(env.storage.pathOf(name));
            ASSERT_TRUE(writeSaveFile(name, "", json::Serialize(save)));
        }
    }

    /// Nothing is saved until the stage has loaded, which takes as long as this machine needs.
    void startAndLeaveUntilItSaves() {
        for (bool hasSaved = false; !hasSaved; m_stageDelay += 1s) {
            ASSERT_LT(m_stageDelay, 15s) << "leaving does not save";
            ASSERT_NO_FATAL_FAILURE(startAndExpectNewestSave());
            const std::string before = env.storage.read(kSave);
            ASSERT_EQ(end(SIGTERM), 0);
            hasSaved = env.storage.read(kSave) != before;
            ASSERT_NO_FATAL_FAILURE(checkAndMarkSaves());
        }
    }

    TestEnvironment env;

private:
    StartListener m_listener;
    pid_t m_game = 0;
    int m_newestMark = 0;
    std::chrono::seconds m_stageDelay = 2s;
};

TEST_F(Survival, AKillAroundASaveLeavesThatSaveOrTheOneBefore) {
    // Creating, writing and closing the new file, and the two renames.
    constexpr unsigned kStepsOfASave = 6;
    std::random_device random;
    std::map<std::string, int> outcomes;
    ASSERT_NO_FATAL_FAILURE(startAndLeaveUntilItSaves());
    for (int kills = numberFromEnvironment("HORDE_KILLS", 2); kills > 0; --kills) {
        ASSERT_NO_FATAL_FAILURE(startAndExpectNewestSave());
        const std::string before = env.storage.read(kSave);
        killWhileSaving(static_cast<int>(random() % (kStepsOfASave + 1)),
                        std::chrono::microseconds(random() % 2 == 0 ? 0 : random() % 1000));

        const std::string after = env.storage.read(kSave);
        const bool hasDraft = fs::exists(env.storage.pathOf("gp.hx.tmp"));
        ++outcomes[after.empty()     ? "between the renames"
                   : after != before ? "saved"
                   : hasDraft        ? "with a draft"
                                     : "unsaved"];
        ASSERT_NO_FATAL_FAILURE(checkAndMarkSaves());
    }
    startAndExpectNewestSave();
    for (const auto& [outcome, count] : outcomes) {
        std::printf("killed %s: %d\n", outcome.c_str(), count);
    }
}

// The data folder is a tiny disk of its own where this process may mount one. Elsewhere no file may grow.
class FullDisk : public Survival {
protected:
    ~FullDisk() override {
        if (m_isMounted) umount2(env.storage.path().c_str(), MNT_DETACH);
    }

    void startWithRoomFor(std::size_t bytes) {
        if (!m_isMounted) return startAndExpectNewestSave(bytes);
        env.storage.write("filler", std::string(kDiskSize, 'x'));
        fs::resize_file(env.storage.pathOf("filler"), env.storage.read("filler").size() - bytes);
        startAndExpectNewestSave();
    }

private:
    static constexpr std::size_t kDiskSize = 1 << 20;

    const bool m_isMounted =
        unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
        mount("tmpfs", env.storage.path().c_str(), "tmpfs", 0, ("size=" + std::to_string(kDiskSize)).c_str()) == 0;
};

TEST_F(FullDisk, TheGameRunsAndKeepsItsLastSave) {
    ASSERT_NO_FATAL_FAILURE(startAndLeaveUntilItSaves());
    const std::string lastSave = env.storage.read(kSave);
    for (const std::size_t room : {std::size_t{0}, lastSave.size() / 2}) {
        ASSERT_NO_FATAL_FAILURE(startWithRoomFor(room));
        EXPECT_EQ(end(SIGTERM), 0);
        EXPECT_TRUE(env.storage.read(kSave) == lastSave);
        fs::remove(env.storage.pathOf("filler"));
    }
    startAndLeaveUntilItSaves();
}

}  // namespace
