#include "packer/diagnostics.h"

namespace packer {

void Diagnostics::error(const std::filesystem::path& file, std::string_view reason) {
    const std::lock_guard lock(m_mutex);
    m_messages.insert(file.string() + ": " + std::string(reason));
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
