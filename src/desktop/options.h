// The command line and the settings file.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "engine/settings.h"
#include "platform/base/geometry.h"

namespace desktop {

struct Options {
    std::filesystem::path dataFolder;
    std::optional<platform::Size> windowSize;  // Without one, the window fits the desktop.
    Settings settings;
    bool isVerbose = false;   // Notes and analytics events are printed too, not only warnings and errors.
    std::string information;  // The help or the version, to be printed in place of playing.
};

// Nothing on a bad option or setting, with one line in `error`.
std::optional<Options> parseOptions(std::span<const char* const> arguments, std::string& error);

}  // namespace desktop
