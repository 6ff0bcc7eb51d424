// Runs the game as a phone would: it offers the services and the server, passes on what the player does, and says when
// the game is in the background. It needs no window, so tests and tools run the very same host.
#pragma once

#include <filesystem>
#include <memory>

#include "desktop/message_boxes.h"
#include "desktop/services/device.h"
#include "desktop/services/stand_ins.h"
#include "flow/game_application.h"

namespace local_server {
class Server;
}

namespace desktop {

class Host {
public:
    // `packageFolder` holds "res". The game reads its addresses and keys from `settings()`.
    Host(const DataFolder& folder, const std::filesystem::path& packageFolder, platform::Size windowSize,
         DesktopHooks hooks);
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    ~Host();

    // False when the local server is needed and finds no port.
    bool launch();

    void handle(const platform::WindowEvent& event);
    void stepFrame(float dt);
    void drawFrame(platform::Renderer& renderer);

    bool isMinimised() const { return m_isMinimised; }
    bool hasEnded() const;
    MessageBoxes& boxes() { return m_boxes; }

private:
    bool startLocalServer();
    void passToGame(const platform::WindowEvent& event);
    void updateBackground();

    const DataFolder& m_folder;
    MessageBoxes m_boxes;
    Device m_device;
    StandIns m_standIns;
    std::unique_ptr<local_server::Server> m_server;
    hxGameApplication m_application;
    bool m_isMinimised = false;
    bool m_isClosed = false;
};

}  // namespace desktop
