// The root object and the asset reader: what the game asks of the machine that it runs on.
#pragma once

#include <functional>
#include <string>

#include "desktop/services/game_service.h"
#include "desktop/services/service.h"

namespace desktop {

class DataFolder;

// What reaches beyond the game's window. Whoever runs the host decides; an empty function does nothing.
struct DesktopHooks {
    std::function<void(const std::string& url)> openUrl{};
    std::function<void(bool keepOn)> keepScreenOn{};
};

class Device {
public:
    Device(const DataFolder& folder, MessageBoxes& boxes, const DesktopHooks& hooks);

private:
    void defineIdentity(const DataFolder& folder);
    void defineBoxes(MessageBoxes& boxes);
    void defineAssets();

    Service m_root{Java_com_hx_vemo_vemoJNI_nativeSetKelRoot};
    Service m_assets{Java_com_hx_vemo_vemoJNI_nativeSetAndroidFile};
    GameService m_gameService;
    int m_lastBoxId = 0;
    int m_lastAssetSize = 0;
};

// Hands a web address to the user's browser, without a shell.
void openInBrowser(const std::string& url);

}  // namespace desktop
