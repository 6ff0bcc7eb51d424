// The real program as a new player starts it, watched from outside.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <fstream>
#include <thread>
#include <vector>

#include "bench/benchmarks.h"
#include "bench/meters.h"
#include "bench/scorecard.h"
#include "bench/scratch_folder.h"

using namespace std::chrono_literals;

namespace {

// Another program, whose output goes to a file and which is ended with the object.
class Child {
public:
    // The argument pointers lead into `words`, which lives until the constructor returns and so
    // outlasts the spawning.
    Child(std::vector<std::string> words, std::filesystem::path output) : m_output(std::move(output)) {
        std::vector<char*> arguments;
        arguments.reserve(words.size() + 1);
        for (std::string& word : words)
            arguments.push_back(word.data());
        // The argument list has to end with a null pointer.
        arguments.push_back(nullptr);

        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, m_output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Both streams share one open file and its position, so neither writes over the other.
        posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
        // After a failure the id is not to be relied on. kNone makes waitForLine() give up at once
        // and the destructor do nothing.
        if (posix_spawnp(&m_id, arguments[0], &files, nullptr, arguments.data(), environ) != 0) m_id = kNone;
        posix_spawn_file_actions_destroy(&files);
    }
    Child(const Child&) = delete;
    ~Child() {
        // kill() with -1 would signal every process that this user may signal.
        if (m_id == kNone) return;
        kill(m_id, SIGTERM);
        // Waits for the end, so that the child is gone before whatever was made ahead of it, such
        // as its folder or its display, is taken away.
        waitpid(m_id, nullptr, 0);
    }

    pid_t id() const { return m_id; }

    // The first line that it prints and that passes the test; empty if none comes.
    std::string waitForLine(const std::function<bool(const std::string&)>& isWanted) const {
        constexpr double kPatienceSeconds = 30;
        // Reads the file from its start on each pass, so a line is found even if it was printed
        // before the wait began.
        for (const double start = wallSeconds(); m_id != kNone && wallSeconds() - start < kPatienceSeconds;) {
            std::ifstream output(m_output);
            for (std::string line; std::getline(output, line);) {
                if (isWanted(line)) return line;
            }
            std::this_thread::sleep_for(10ms);
        }
        return {};
    }

private:
    static constexpr pid_t kNone = -1;

    std::filesystem::path m_output;
    pid_t m_id = kNone;
};

bool isNumber(const std::string& line) {
    return !line.empty() && line.find_first_not_of("0123456789") == std::string::npos;
}

// Counts all threads of the child, so the result can pass 100. For 0.06 s of processor time in 3 s
// it is 2. If either reading fails, it is NaN.
double percentOfACore(const Child& child, std::chrono::duration<double> span) {
    const double before = processorSeconds(child.id());
    std::this_thread::sleep_for(span);
    return (processorSeconds(child.id()) - before) / span.count() * 100;
}

}  // namespace

// The order of the objects matters: they are destroyed in reverse, so the game ends before its
// display, and the folder goes last.
void measureProgram(Scorecard& card) {
    const ScratchFolder folder;
    const Child server({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24"}, folder.path / "display.log");
    // With -displayfd the server picks a free display and prints its number once it is ready, so
    // the game has something to connect to.
    const std::string display = "DISPLAY=:" + server.waitForLine(isNumber);

    const std::string program = HORDE_BUILD_DIR "/horde";
    const double start = wallSeconds();
    // env replaces itself with the program, so the child's id is that of the game and the readings
    // below are the game's own.
    const Child game({"env", display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "HORDE_TRACE_STATES=1", program,
                      "--data-dir", folder.path / "data", "--window", "640x960"},
                     folder.path / "game.log");
    const bool isPlaying = !game.waitForLine([](const std::string& line) { return line.ends_with("st_game"); }).empty();
    // NaN turns a game that never came to play into a miss.
    card.atMost("from process start to the play screen", isPlaying ? wallSeconds() - start : NAN, 6, "s");

    Scorecard::note("processor use in play", percentOfACore(game, 3s), "% of a core");
    card.atMost("resident memory in play", residentMegabytes(game.id()), 300, "MB");

    // Without a window manager, taking the window off the screen is what minimising comes to.
    const Child hand({"env", display, "xdotool", "search", "--name", "^Horde$", "windowunmap"},
                     folder.path / "hand.log");
    // The child is not waited for, so this second covers both its work and the time for the game
    // to settle.
    std::this_thread::sleep_for(1s);
    // A game stuck before the play screen might use hardly any processor time, and must not pass
    // for an idle one.
    card.atMost("processor use while minimised", isPlaying ? percentOfACore(game, 3s) : NAN, 1, "%");
}
