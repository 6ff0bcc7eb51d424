// Runs the whole game, with its real host and local server, on a stepped clock, and works it as a player would: by
// touches and keys. The whole-game tests, the automatic player and the benchmarks are built on it.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/settings.h"
#include "platform/app/window.h"
#include "platform/base/clock.h"
#include "platform/scene/director.h"
#include "platform/scene/scene.h"

namespace desktop {
class DataFolder;
class Host;
struct MessageBox;
}  // namespace desktop
namespace platform {
class MenuItem;
}

class GameDriver {
public:
    static constexpr int kFramesPerSecond = 30;

    struct Setup {
        std::filesystem::path dataFolder;
        std::filesystem::path packageFolder;  // Holds "res".
        platform::Size windowSize{640, 960};
    };

    // Launches the game. Destroying the driver is like killing the process; `close` is how a player leaves.
    GameDriver(platform::ManualClock& clock, const Setup& setup);
    ~GameDriver();

    // Time. Every request is answered by the next frame.

    void step(int frames = 1);
    void run(float seconds) { step(static_cast<int>(seconds * kFramesPerSecond)); }
    // False when the time is up first.
    bool runUntil(const std::function<bool()>& isDone, float seconds);

    // The player's hands. Each action takes a frame or more.

    void tap(platform::Vec2 point);
    // The middle of the node's box.
    void tap(const platform::Node& node) { tap(centreOf(node)); }
    void drag(platform::Vec2 from, platform::Vec2 to);
    void turnWheel(platform::Vec2 point, float notches);
    void pressBack();
    // Into the text field that has the keyboard; false when none has.
    bool type(const std::string& text);
    // Presses a button of the host's box; false when none shows.
    bool answerBox(int button);
    void minimiseFor(long long seconds);
    void close();
    void send(const platform::WindowEvent& event);

    // The player's eyes.

    const std::string& state() const;
    bool hasEnded() const;
    const desktop::MessageBox* shownBox() const;
    const std::vector<std::string>& openedUrls() const { return m_openedUrls; }
    static platform::Vec2 centreOf(const platform::Node& node);

    // The nodes of a class under `root`, or else in the running scene, in drawing order.
    template <class T>
    static std::vector<T*> findAll(platform::Node* root = nullptr) {
        std::vector<T*> found;
        walk(root, [&found](platform::Node& node) {
            if (auto* match = dynamic_cast<T*>(&node)) found.push_back(match);
        });
        return found;
    }
    // The front-most one, or null.
    template <class T>
    static T* find(platform::Node* root = nullptr) {
        const std::vector<T*> found = findAll<T>(root);
        return found.empty() ? nullptr : found.back();
    }
    // The front-most visible button with that menu id, and the same for a label that contains the text.
    static platform::MenuItem* findButton(int id, platform::Node* root = nullptr);
    static platform::Node* findText(const std::string& text, platform::Node* root = nullptr);

    // Drawing opens an off-screen window when first asked for. `draw` answers the number of draw calls.
    int draw();
    bool saveScreenshot(const std::filesystem::path& file);

private:
    static void walk(platform::Node* root, const std::function<void(platform::Node&)>& visit);

    platform::ManualClock& m_clock;
    platform::Size m_windowSize;
    Settings m_originalSettings = settings();
    long long m_frames = 0;
    std::vector<std::string> m_openedUrls;
    std::unique_ptr<platform::Window> m_window;
    std::unique_ptr<platform::Renderer> m_renderer;
    std::unique_ptr<desktop::DataFolder> m_folder;
    std::unique_ptr<desktop::Host> m_host;
};
