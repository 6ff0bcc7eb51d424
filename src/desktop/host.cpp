/*
 * Connects window events and frames to the game, its services and, if needed, a local server.
 * After launch the caller passes events to handle and calls stepFrame and drawFrame for each
 * frame. Events go to the shown message box first and reach the game only when there is none.
 * Flags for a hidden or closed window, together with open outside screens, are compared with the
 * application's own state, so that pausing and resuming happen once per change.
 */
#include "desktop/host.h"

#include "desktop/data_folder.h"
#include "engine/settings.h"
#include "local_server/server.h"
#include "platform/base/clock.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/net/http_client.h"
#include "platform/render/renderer.h"
#include "platform/scene/director.h"

using namespace platform;

namespace desktop {

Host::Host(const DataFolder& folder, const std::filesystem::path& packageFolder, Size windowSize, DesktopHooks hooks)
    : m_folder(folder), m_device(folder, m_boxes, std::move(hooks)), m_standIns(folder, m_boxes) {
    // The application member is already constructed when these lines run, but it starts only in
    // launch, after the folders and the window size are set.
    Files::setPackageFolder(packageFolder);
    Files::setWritableFolder(folder.path());
    Director::get().setWindowSize(windowSize);
}

Host::~Host() {
    // This runs before the members are destroyed, so requests are cancelled while the application
    // and the server still exist.
    HttpClient::instance().cancelAll();
}

bool Host::launch() {
    if (settings().serverUrl.empty() || settings().logUrl.empty()) {
        if (!startLocalServer()) return false;
        // Only an empty address is filled in: with a serverUrl given and no logUrl, the local
        // server gets the logUrl alone.
        for (std::string* url : {&settings().serverUrl, &settings().logUrl}) {
            if (url->empty()) *url = m_server->url();
        }
    }
    return m_application.launch();
}

bool Host::startLocalServer() {
    // The server's clock counts whole seconds, hence the division: 1500 ms gives 1.
    m_server = local_server::Server::start(
        {.databaseFile = m_folder.path() / "server.sqlite",
         .scrambleKey = settings().scrambleKey,
         .clock = [] { return Clock::wallMs() / 1000; },
         .logError = [](const std::string& line) { writeLog(LogPriority::Error, "server", line); }});
    return m_server != nullptr;
}

void Host::handle(const WindowEvent& event) {
    switch (event.type) {
        case WindowEvent::Type::Hidden: m_isMinimised = true; break;
        case WindowEvent::Type::Shown: m_isMinimised = false; break;
        case WindowEvent::Type::CloseRequested: m_isClosed = true; break;
        default:
            if (m_boxes.shown()) {
                // The end of a touch that began in the game would now go to the box, so the game's
                // touches are cancelled here.
                Director::get().input().cancelTouches();
                m_boxes.handle(event);
            } else if (!m_application.isInBackground()) {
                passToGame(event);
            }
    }
    updateBackground();
}

void Host::passToGame(const WindowEvent& event) {
    Input& input = Director::get().input();
    const Input::Finger finger{event.touchId, event.position};
    switch (event.type) {
        case WindowEvent::Type::TouchBegan: input.touchesBegan({&finger, 1}); break;
        case WindowEvent::Type::TouchMoved: input.touchesMoved({&finger, 1}); break;
        case WindowEvent::Type::TouchEnded: input.touchesEnded({&finger, 1}); break;
        case WindowEvent::Type::TouchCancelled: input.cancelTouches(); break;
        case WindowEvent::Type::Wheel: input.wheelTurned(event.position, event.wheelSteps); break;
        case WindowEvent::Type::KeyReleased:
            if (event.key == WindowEvent::Key::Back) input.keyReleased(Key::Back);
            break;
        default: break;
    }
}

// Never called from within the game, which opens outside screens in the middle of its own callbacks.
void Host::updateBackground() {
    // Closing counts as being away too, so the game is paused before the program ends.
    const bool isAway = m_isMinimised || m_isClosed || m_boxes.isOutsideScreenOpen();
    if (isAway == m_application.isInBackground()) return;
    if (isAway) {
        // The native calls keep the order of Android's activity callbacks: pause, then stop, and
        // start on the return.
        callNative(Java_com_hx_vemo_vemoJNI_nativeOnPause);
        m_application.enterBackground();
        callNative(Java_com_hx_vemo_vemoJNI_nativeOnStop);
    } else {
        callNative(Java_com_hx_vemo_vemoJNI_nativeOnStart);
        m_application.enterForeground();
    }
}

void Host::stepFrame(float dt) {
    if (Director::get().isAnimating()) Director::get().stepFrame(dt);
    // The step may have opened an outside screen, and this is the first point after it that is
    // outside the game's callbacks. It also runs when the director is not animating.
    updateBackground();
}

void Host::drawFrame(Renderer& renderer) {
    renderer.beginFrame(Director::get().getWindowSize());
    Director::get().drawFrame(renderer);
    m_boxes.draw(renderer);
    renderer.endFrame();
}

bool Host::hasEnded() const {
    return m_isClosed || Director::get().isEndRequested();
}

}  // namespace desktop
