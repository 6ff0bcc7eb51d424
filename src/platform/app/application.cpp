/*
 * Keeps the application's life cycle in order and reads the user's language and country from the
 * environment. A report that does not fit the present state is ignored, so repeated ones do no
 * harm.
 */
#include "platform/app/application.h"

#include <cstdlib>
#include <string_view>

#include "platform/scene/director.h"

namespace platform {
namespace {

/// Such as "ko_KR.UTF-8".
std::string_view messageLocale() {
    // The first variable that is set and not empty decides, in the usual POSIX order of
    // precedence.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) return value;
    }
    return {};
}

}  // namespace

bool Application::launch() {
    // A failed start leaves the state as it was, so later background and foreground reports are
    // still ignored.
    if (m_state != State::NotLaunched || !onLaunched()) return false;
    m_state = State::Foreground;
    return true;
}

void Application::enterBackground() {
    if (m_state != State::Foreground) return;
    m_state = State::Background;
    // Touches under way end here, before the game hears that it is in the background.
    Director::get().input().cancelTouches();
    onBackground();
}

void Application::enterForeground() {
    if (m_state != State::Background) return;
    m_state = State::Foreground;
    onForeground();
}

std::string deviceLanguage() {
    const std::string_view locale = messageLocale();
    // "ko_KR.UTF-8" gives "ko"; "C" does not have two letters and so leads to "en".
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    return std::string(language.size() == 2 ? language : "en");
}

std::string deviceCountry() {
    const std::string_view locale = messageLocale();
    const std::size_t separator = locale.find('_');
    return std::string(separator == std::string_view::npos ? "" : locale.substr(separator + 1, 2));
}

}  // namespace platform
