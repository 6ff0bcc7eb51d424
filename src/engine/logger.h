// Leveled log lines. A line is printed when its level is at or below the threshold; a dropped one is not formatted.
#pragma once

#include <string>

#include "engine/singleton.h"

enum class LogLevel { Error = 0, Warn = 1, Info = 2, Debug = 3, Trace = 4, All = 6 };

// Logging is static so that it is safe at any time: while no logger exists, only errors are printed.
class hxLogger : public hxSingleton<hxLogger> {
public:
    ~hxLogger() { clear(); }

    void setLogLevel(LogLevel threshold) { m_threshold = threshold; }
    // Lines are written at once, so there is nothing to discard.
    void clear() {}

    static bool isEnabled(LogLevel level);
    [[gnu::format(printf, 2, 3)]] static void log(LogLevel level, const char* format, ...);
    // The message is never read as a format.
    static void log(LogLevel level, const std::string& message);

private:
    LogLevel m_threshold = LogLevel::Info;
};
