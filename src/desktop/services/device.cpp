/*
 * Answers what the game asks of the machine, through the methods defined on m_root and m_assets.
 * The constructor defines them, registers both objects, and only then passes the save folder and
 * the versions in through the natives. Answers to message boxes come back later by another native,
 * matched by the box's id. The lambdas hold references to the folder, the boxes and this object,
 * so all of these must outlive the calls.
 */
#include "desktop/services/device.h"

#include <spawn.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <thread>

#include "desktop/data_folder.h"
#include "desktop/message_boxes.h"
#include "platform/app/application.h"
#include "platform/base/files.h"
#include "platform/base/log.h"

using namespace platform;

namespace desktop {
namespace {

// Gives a text such as "Linux x86_64".
std::string systemName() {
    utsname system{};
    uname(&system);
    return std::string(system.sysname) + " " + system.machine;
}

// The kernel counts in units of mem_unit bytes: an amount of 2048 with a unit of 4096 is 8388608
// bytes. The amount is widened before the product is taken.
long long memoryBytes(unsigned long sysinfo::*amount) {
    struct sysinfo system {};
    sysinfo(&system);
    return static_cast<long long>(system.*amount) * system.mem_unit;
}

}  // namespace

// m_gameService adds its methods to m_root in the initialiser list, so m_root has to stay declared
// before it.
Device::Device(const DataFolder& folder, MessageBoxes& boxes, const DesktopHooks& hooks)
    : m_gameService(m_root, folder, boxes) {
    defineIdentity(folder);
    defineBoxes(boxes);
    defineAssets();
    // An empty hook is left undefined, since calling an empty std::function would throw.
    if (hooks.openUrl) m_root.define("openUrl", hooks.openUrl);
    if (hooks.keepScreenOn) m_root.define("setIdleTimerDisabled", hooks.keepScreenOn);

    m_root.start();
    m_assets.start();
    callNative(Java_com_hx_vemo_vemoJNI_nativeSetArchiveDir, jni::NativeString(folder.path()));
    callNative(Java_com_hx_vemo_vemoJNI_nativeSetVersion, jni::NativeString(HORDE_BUILD_NUMBER));
    callNative(Java_com_hx_vemo_vemoJNI_nativeSetVersionString, jni::NativeString(HORDE_VERSION));
    // There are no push messages here, and this is how the game is told not to wait for their id.
    callNative(Java_com_hx_vemo_vemoJNI_nativeSetGCMID, jni::NativeString("fail"));
}

void Device::defineIdentity(const DataFolder& folder) {
    m_root.define("getUUID", [&folder] { return folder.installationId(); });
    m_root.define("getDeviceID", [&folder] { return folder.installationId(); });
    m_root.define("getDeviceName", [] { return std::string("desktop"); });
    m_root.define("getDeviceModel", systemName);
    m_root.define("getCountryCode", deviceCountry);
    m_root.define("getAvailMem", [] { return memoryBytes(&sysinfo::freeram); });
    m_root.define("getTotalMem", [] { return memoryBytes(&sysinfo::totalram); });
}

void Device::defineBoxes(MessageBoxes& boxes) {
    m_root.define("showMessageBox", [this, &boxes](const std::string& title, const std::string& text,
                                                   const std::string& accept, const std::string& decline) {
        // Ids start at 1. The answer's lambda copies its id, because m_lastBoxId moves on with the
        // next box.
        const int id = ++m_lastBoxId;
        boxes.show({title, text, accept, decline,
                    [id](int button) { callNative(Java_com_hx_vemo_vemoJNI_nativeOnClickDialogBox, id, button); }});
        return id;
    });
    m_root.define("showToast",
                  [](const std::string& text, int /*duration*/) { writeLog(LogPriority::Info, "toast", text); });
}

void Device::defineAssets() {
    m_assets.define("isExistAssetFile", [](const std::string& name) { return !Files::find(name).empty(); });
    // Takes no name: it reports the size from the latest getFileData call, so it has to be asked
    // after that one. A file that can't be read resets the size to 0.
    m_assets.define("getFileSize", [this] { return m_lastAssetSize; });
    m_assets.define("getFileData", [this](const std::string& name) -> jni::Bytes {
        const std::optional<std::string> bytes = Files::read(name);
        m_lastAssetSize = bytes ? static_cast<int>(bytes->size()) : 0;
        if (!bytes) return std::nullopt;
        return std::vector<char>(bytes->begin(), bytes->end());
    });
}

void openInBrowser(const std::string& url) {
    // The opener would as readily run a file or take an option.
    const bool isWebAddress = url.starts_with("http://") || url.starts_with("https://");
    // posix_spawnp wants writable argument strings, hence the local copies; the null pointer ends
    // the list.
    std::string program = "xdg-open";
    std::string argument = url;
    const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // The address test comes first, so nothing is started for other schemes. posix_spawnp returns
    // an error number rather than -1.
    if (!isWebAddress || posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        writeLog(LogPriority::Error, "host", "cannot open " + url + " in a browser");
        return;
    }
    // Waiting reaps the child, which would otherwise stay a zombie; the detached thread does it
    // without holding up the game.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace desktop
