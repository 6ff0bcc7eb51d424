/*
 * Keeps the faults as text in a sorted set behind one lock, so repeats merge and threads may
 * report in any order.
 */
#include "packer/diagnostics.h"

namespace packer {

void Diagnostics::error(const std::filesystem::path& file, std::string_view reason) {
    const std::lock_guard lock(m_mutex);
    m_messages.insert(file.string() + ": " + std::string(reason));
}

void Diagnostics::error(const std::filesystem::path& file, int line, std::string_view reason) {
    // Takes no lock itself, because the overload does and the mutex cannot be taken twice.
    error(file.string() + ":" + std::to_string(line), reason);
}

bool Diagnostics::failed() const {
    const std::lock_guard lock(m_mutex);
    return !m_messages.empty();
}

std::vector<std::string> Diagnostics::messages() const {
    const std::lock_guard lock(m_mutex);
    return {m_messages.begin(), m_messages.end()};
}

}  // namespace packer
