/*
 * Launches the host in this process and lets code play it frame by frame. Input goes in as window
 * events through `send`, and most actions then call `step`, which settles pending requests, moves
 * the manual clock and runs one frame, so that the effects can be read from the scene afterwards.
 * The finders walk the running scene or a given part of it. The driver opens its window only at
 * the first `draw`.
 */
#include "driver/game_driver.h"

#include <cstdio>
#include <cstdlib>

#include "desktop/data_folder.h"
#include "desktop/host.h"
#include "engine/state_manager.h"
#include "platform/net/http_client.h"
#include "platform/render/renderer.h"
#include "platform/text/label.h"
#include "platform/text/text_field.h"
#include "platform/widgets/menu_item.h"

using namespace platform;
using Type = WindowEvent::Type;

namespace {

constexpr int kDragFrames = 6;

[[noreturn]] void giveUp(const std::string& reason) {
    std::fprintf(stderr, "cannot drive the game: %s\n", reason.c_str());
    std::abort();
}

// A node counts as hidden when any of its ancestors is, so the question climbs to the root.
bool isVisibleOnScreen(const Node& node) {
    return node.isVisible() && (!node.getParent() || isVisibleOnScreen(*node.getParent()));
}

template <class T>
T* frontMostVisible(Node* root, const std::function<bool(const T&)>& isWanted) {
    T* found = nullptr;
    for (T* node : GameDriver::findAll<T>(root)) {
        if (isWanted(*node) && isVisibleOnScreen(*node)) found = node;
    }
    return found;
}

}  // namespace

// m_originalSettings is filled before this body runs, so it holds the settings from before the
// launch. Any failure here aborts the process.
GameDriver::GameDriver(ManualClock& clock, const Setup& setup) : m_clock(clock), m_windowSize(setup.windowSize) {
    std::string error;
    m_folder = desktop::DataFolder::open(setup.dataFolder, error);
    if (!m_folder) giveUp(error);
    m_host = std::make_unique<desktop::Host>(
        *m_folder, setup.packageFolder, setup.windowSize,
        desktop::DesktopHooks{.openUrl = [this](const std::string& url) { m_openedUrls.push_back(url); }});
    if (!m_host->launch()) giveUp("the local server did not start");
}

GameDriver::~GameDriver() {
    // The host goes first, so that nothing it does to the global settings while shutting down
    // outlasts the restored copy.
    m_host.reset();
    settings() = m_originalSettings;
}

void GameDriver::step(int frames) {
    // m_frames runs on from call to call, so thirty single steps advance the clock by 1000 ms and
    // not by 30 times 33.
    for (int i = 0; i < frames && !hasEnded(); ++i, ++m_frames) {
        HttpClient::instance().waitUntilIdle();
        // Frames of 33, 33 and 34 ms, so that the clock and the sum of the steps stay together.
        m_clock.advanceMs((m_frames + 1) * 1000 / kFramesPerSecond - m_frames * 1000 / kFramesPerSecond);
        m_host->stepFrame(1.0f / kFramesPerSecond);
    }
}

// The condition is tested before each frame and once more after the last: one second allows 30
// frames and 31 tests. If it holds at the start, no frame is run.
bool GameDriver::runUntil(const std::function<bool()>& isDone, float seconds) {
    for (int framesLeft = static_cast<int>(seconds * kFramesPerSecond); !isDone(); --framesLeft) {
        if (framesLeft <= 0 || hasEnded()) return false;
        step();
    }
    return true;
}

void GameDriver::send(const WindowEvent& event) {
    m_host->handle(event);
}

void GameDriver::tap(Vec2 point) {
    send({.type = Type::TouchBegan, .position = point});
    send({.type = Type::TouchEnded, .position = point});
    step();
}

// Each move gets a frame of its own. From x 0 to x 60 the finger stops at 10, 20 and so on to 60,
// and the release takes a seventh frame.
void GameDriver::drag(Vec2 from, Vec2 to) {
    send({.type = Type::TouchBegan, .position = from});
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        send({.type = Type::TouchMoved, .position = from + (to - from) * (static_cast<float>(frame) / kDragFrames)});
        step();
    }
    send({.type = Type::TouchEnded, .position = to});
    step();
}

void GameDriver::turnWheel(Vec2 point, float notches) {
    send({.type = Type::Wheel, .position = point, .wheelSteps = notches});
    step();
}

void GameDriver::pressBack() {
    send({.type = Type::KeyReleased, .key = WindowEvent::Key::Back});
    step();
}

bool GameDriver::type(const std::string& text) {
    TextField* field = TextField::getAttached();
    if (!field) return false;
    field->insertText(text);
    step();
    return true;
}

bool GameDriver::answerBox(int button) {
    if (!shownBox()) return false;
    tap(m_host->boxes().buttonRect(button).centre());
    return true;
}

// The clock jumps in one go with no frame run, and m_frames is left alone, so the step at the end
// is again an ordinary one of 33 or 34 ms.
void GameDriver::minimiseFor(long long seconds) {
    send({.type = Type::Hidden});
    m_clock.advanceMs(seconds * 1000);
    send({.type = Type::Shown});
    step();
}

void GameDriver::close() {
    send({.type = Type::CloseRequested});
}

const std::string& GameDriver::state() const {
    return hxStateManager::getInstance()->getCurrentState();
}

bool GameDriver::hasEnded() const {
    return m_host->hasEnded();
}

const desktop::MessageBox* GameDriver::shownBox() const {
    return m_host->boxes().shown();
}

Vec2 GameDriver::centreOf(const Node& node) {
    return node.convertToWorldSpace(node.getContentSize().centre());
}

// The menu id is carried in the item's local z-order.
MenuItem* GameDriver::findButton(int id, Node* root) {
    return frontMostVisible<MenuItem>(root, [id](const MenuItem& item) { return item.getLocalZOrder() == id; });
}

Node* GameDriver::findText(const std::string& text, Node* root) {
    return frontMostVisible<Label>(
        root, [&text](const Label& label) { return label.getText().find(text) != std::string::npos; });
}

void GameDriver::walk(Node* root, const std::function<void(Node&)>& visit) {
    if (!root) root = Director::get().getRunningScene();
    if (!root) return;
    visit(*root);
    for (Node* child : root->getChildren()) {
        walk(child, visit);
    }
}

int GameDriver::draw() {
    if (!m_window) {
        // SDL picks its video driver when video starts, so this must be set before the window
        // opens.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string error;
        m_window = Window::open({.title = "Horde",
                                 .width = static_cast<int>(m_windowSize.width),
                                 .height = static_cast<int>(m_windowSize.height)},
                                error);
        if (!m_window) giveUp(error);
        m_renderer = std::make_unique<Renderer>();
    }
    m_host->drawFrame(*m_renderer);
    return m_renderer->getDrawCalls();
}

bool GameDriver::saveScreenshot(const std::filesystem::path& file) {
    // Makes sure that the window exists and holds the current frame before it is read.
    draw();
    return m_window->saveScreenshot(file);
}
