/*
 * Filters log lines by priority and hands the rest to the installed sink or to standard error. One
 * mutex guards both settings and the writing.
 */
#include "platform/base/log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace platform {
namespace {

std::mutex g_mutex;
LogSink g_sink;
LogPriority g_threshold = LogPriority::Info;

}  // namespace

void writeLog(LogPriority priority, std::string_view tag, std::string_view text) {
    const std::lock_guard lock(g_mutex);
    // A greater enum value is less urgent, so a threshold of Warning drops Info alone.
    if (priority > g_threshold) return;
    if (g_sink) {
        // The sink runs under the lock: its calls never overlap, and it must not call back into
        // the log, as the mutex isn't recursive.
        g_sink(priority, tag, text);
        return;
    }
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(tag.size()), tag.data(), static_cast<int>(text.size()),
                 text.data());
}

void setLogThreshold(LogPriority leastUrgent) {
    const std::lock_guard lock(g_mutex);
    g_threshold = leastUrgent;
}

bool isLogged(LogPriority priority) {
    const std::lock_guard lock(g_mutex);
    return priority <= g_threshold;
}

LogSink setLogSink(LogSink sink) {
    const std::lock_guard lock(g_mutex);
    return std::exchange(g_sink, std::move(sink));
}

}  // namespace platform
