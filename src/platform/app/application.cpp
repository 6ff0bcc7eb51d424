#include "platform/app/application.h"

#include <cstdlib>
#include <string_view>

#include "platform/scene/director.h"

namespace platform {

bool Application::launch() {
    if (m_state != State::NotLaunched || !onLaunched()) return false;
    m_state = State::Foreground;
    return true;
}

void Application::enterBackground() {
    if (m_state != State::Foreground) return;
    m_state = State::Background;
    Director::get().input().cancelTouches();
    onBackground();
}

void Application::enterForeground() {
    if (m_state != State::Background) return;
    m_state = State::Foreground;
    onForeground();
}

std::string deviceLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string_view locale = value;
        const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
        return std::string(language.size() == 2 ? language : "en");
    }
    return "en";
}

}  // namespace platform
