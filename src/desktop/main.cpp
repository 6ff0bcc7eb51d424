/*
 * Starts the desktop program, runs its frame loop and turns the outcome into an exit status. After
 * the options, main checks the content, then takes the data folder, the window, the sound and the
 * host in that order, and a missing requirement ends it with a line on stderr. The loop in run
 * waits, hands all pending events to the host and then steps and draws one frame, until the host
 * has ended.
 */
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "desktop/data_folder.h"
#include "desktop/host.h"
#include "desktop/options.h"
#include "engine/screen.h"
#include "engine/state_manager.h"
#include "platform/app/frame_pacer.h"
#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/render/renderer.h"
#include "platform/scene/director.h"

using namespace desktop;
using namespace platform;

namespace {

constexpr int kExitFailure = 1;
// A separate status lets a calling script tell a wrong command line from a failed start.
constexpr int kExitBadUsage = 2;
// Short enough for a signal to end a minimised game promptly.
constexpr int kMinimisedWaitMs = 250;

int refuse(const std::string& reason, int status = kExitFailure) {
    std::fprintf(stderr, "horde: %s\n", reason.c_str());
    return status;
}

std::filesystem::path programFolder() {
    // The link names the running binary whatever the working directory is. If it cannot be read,
    // the path is empty and "res" is looked up in the working directory.
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
}

std::unique_ptr<Window> openWindow(const Options& options, std::string& error) {
    // Without a size in the options the window starts from the design size and may be fitted to
    // the desktop; a requested size is not fitted.
    const Size size = options.windowSize.value_or(Size{kDesignWidth, kDesignHeight});
    return Window::open({.title = "Horde",
                         .width = static_cast<int>(size.width),
                         .height = static_cast<int>(size.height),
                         .fitToDesktop = !options.windowSize,
                         .surface = hxGameApplication::kContextAttributes},
                        error);
}

// Tells whoever times the program from outside what has just reached the screen.
void traceState(std::string& lastShown) {
    const std::string& state = hxStateManager::getInstance()->getCurrentState();
    // Prints changes only, so a state that lasts for many frames gives one line.
    if (state == lastShown) return;
    lastShown = state;
    std::fprintf(stderr, "horde: showing %s\n", state.c_str());
}

void run(Host& host, Window& window) {
    // The variable only has to exist; even an empty value turns the trace on.
    const bool isTraced = std::getenv("HORDE_TRACE_STATES") != nullptr;
    std::string shownState;
    Renderer renderer;
    FramePacer pacer;
    while (!host.hasEnded()) {
        float dt = 0;
        // A minimised game draws nothing, so it sleeps until an event comes or the wait runs out.
        // The pacer restarts so that the time away is not counted as one long frame. If the window
        // is shown again in this pass, its first frame steps by a dt of 0.
        if (host.isMinimised()) {
            Audio::instance().suspend();
            window.waitForEvent(kMinimisedWaitMs);
            pacer.restart();
        } else {
            dt = pacer.waitForFrame(Director::get().getFrameInterval());
        }
        while (const std::optional<WindowEvent> event = window.pollEvent()) {
            if (event->type == WindowEvent::Type::Shown) Audio::instance().wake();
            host.handle(*event);
        }
        // The events just handled may have hidden or closed the window, so both are asked again
        // before a frame is spent on it.
        if (host.isMinimised() || host.hasEnded()) continue;

        host.stepFrame(dt);
        // Read anew for each frame, so a resized window is followed.
        renderer.setViewport(window.getViewport());
        host.drawFrame(renderer);
        window.present();
        if (isTraced) traceState(shownState);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const std::optional<Options> options = parseOptions({argv, argv + argc}, error);
    if (!options) return refuse(error + "; see horde --help", kExitBadUsage);
    if (!options->information.empty()) {
        std::fputs(options->information.c_str(), stdout);
        return 0;
    }
    // The host decides by these settings whether it needs a local server, so they must be in place
    // before launch.
    settings() = options->settings;
    setLogThreshold(options->isVerbose ? LogPriority::Info : LogPriority::Warning);
    // A peer that hangs up, or a file that may grow no further, is an error to handle and no reason to die.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    const std::filesystem::path package = programFolder();
    // One file stands for the whole content here; the others are not checked.
    if (std::error_code ignored; !std::filesystem::exists(package / "res/loading_res.xml", ignored)) {
        return refuse("the game's content is missing from " + (package / "res").string() + "; run.sh builds it");
    }
    // Locked before the window opens, so a second game on the same folder is refused without a
    // window appearing.
    const std::unique_ptr<DataFolder> folder = DataFolder::open(options->dataFolder, error);
    if (!folder) return refuse(error);
    const std::unique_ptr<Window> window = openWindow(*options, error);
    if (!window) return refuse("cannot open a window: " + error);

    if (const std::optional<Image> icon = Image::load(package / "res/icon.png")) window->setIcon(*icon);

    Audio::instance().open();
    // The host refers to the folder and its hook to the window. Both are declared earlier and so
    // are destroyed after it.
    Host host(
        *folder, package, window->getWorldSize(),
        {.openUrl = openInBrowser, .keepScreenOn = [&window](bool keepOn) { window->setScreenSaverAllowed(!keepOn); }});
    if (!host.launch()) return refuse("cannot start the local server on 127.0.0.1");
    run(host, *window);
    Audio::instance().close();
    return 0;
}
