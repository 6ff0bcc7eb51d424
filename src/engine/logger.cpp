/*
 * Filters a line by its level, formats it into a buffer on the stack and hands it to the
 * platform's log with a tag and a priority. The overload for strings goes through the formatting
 * one, so both meet the same filter.
 */
#include "engine/logger.h"

#include <array>
#include <cstdarg>
#include <cstdio>

#include "platform/base/log.h"

using platform::LogPriority;

namespace {

// Counts the terminator too, so vsnprintf cuts a longer line to 24575 characters.
constexpr std::size_t kLineBufferSize = 24576;

const char* tagOf(LogLevel level) {
    switch (level) {
        case LogLevel::Error: return "ERROR";
        case LogLevel::Warn: return "WARN";
        case LogLevel::Info: return "INFO";
        case LogLevel::Debug: return "DEBUG";
        case LogLevel::Trace: return "TRACE";
        case LogLevel::All: return "ALL";
    }
    return "";
}

// Info and the levels below it share one platform priority, so only the tag tells them apart.
LogPriority priorityOf(LogLevel level) {
    if (level == LogLevel::Error) return LogPriority::Error;
    return level == LogLevel::Warn ? LogPriority::Warning : LogPriority::Info;
}

}  // namespace

bool hxLogger::isEnabled(LogLevel level) {
    const hxLogger* logger = getInstance();
    return level <= (logger ? logger->m_threshold : LogLevel::Error);
}

void hxLogger::log(LogLevel level, const char* format, ...) {
    if (!isEnabled(level)) return;
    std::array<char, kLineBufferSize> line;
    std::va_list arguments;
    va_start(arguments, format);
    const bool formatted = std::vsnprintf(line.data(), line.size(), format, arguments) >= 0;
    va_end(arguments);
    // When formatting fails the bare format is written, so that the line still leaves a trace.
    platform::writeLog(priorityOf(level), tagOf(level), formatted ? line.data() : format);
}

void hxLogger::log(LogLevel level, const std::string& message) {
    log(level, "%s", message.c_str());
}
