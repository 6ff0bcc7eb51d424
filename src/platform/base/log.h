#pragma once

// Where log lines end up: standard error, unless another sink is set. Any thread may log.

#include <functional>
#include <string_view>

namespace platform {

enum class LogPriority { Error, Warning, Info };

using LogSink = std::function<void(LogPriority, std::string_view tag, std::string_view text)>;

void writeLog(LogPriority priority, std::string_view tag, std::string_view text);
/// Lines less urgent than `leastUrgent` are dropped from then on. At first none are.
void setLogThreshold(LogPriority leastUrgent);
/// Whether lines of that priority are kept, for a line that says more when more is wanted.
bool isLogged(LogPriority priority);
/// Returns the sink that it replaces. An empty sink stands for standard error.
LogSink setLogSink(LogSink sink);

}  // namespace platform
