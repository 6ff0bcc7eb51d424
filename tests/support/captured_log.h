#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/base/log.h"

/// Collects the log in place of printing it, for as long as it lives.
class CapturedLog {
public:
    CapturedLog();
    ~CapturedLog();

    /// Each as "TAG: text".
    std::vector<std::string> lines() const;
    /// The texts of the lines of error priority.
    std::vector<std::string> errors() const;

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
    std::vector<std::string> m_errors;
    platform::LogSink m_previousSink;
};
