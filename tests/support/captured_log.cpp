/*
 * Replaces the log sink with one that stores lines under a mutex, and hands the former sink back
 * at the end.
 */
#include "support/captured_log.h"

using namespace platform;

CapturedLog::CapturedLog() {
    m_previousSink = setLogSink([this](LogPriority priority, std::string_view tag, std::string_view text) {
        const std::lock_guard lock(m_mutex);
        m_lines.push_back(std::string(tag).append(": ").append(text));
        // An error is kept in both lists, here without its tag.
        if (priority == LogPriority::Error) m_errors.emplace_back(text);
    });
}

CapturedLog::~CapturedLog() {
    setLogSink(std::move(m_previousSink));
}

std::vector<std::string> CapturedLog::lines() const {
    const std::lock_guard lock(m_mutex);
    return m_lines;
}

std::vector<std::string> CapturedLog::errors() const {
    const std::lock_guard lock(m_mutex);
    return m_errors;
}
