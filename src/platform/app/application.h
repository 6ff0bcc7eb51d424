#pragma once

#include <string>

namespace platform {

/// The bits of the drawing surface that an application asks for.
struct ContextAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 0, stencil = 0;
};

/// What a game implements to be run. The host reports what happens to the process through the public calls, which see
/// to it that the callbacks come in order: the start once, then background and foreground in turn.
class Application {
public:
    virtual ~Application() = default;

    /// Asked before the surface exists.
    virtual ContextAttributes contextAttributes() const { return {}; }

    bool launch();
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return m_state == State::Background; }

protected:
    virtual bool onLaunched() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;

private:
    enum class State { NotLaunched, Foreground, Background };

    State m_state = State::NotLaunched;
};

/// The two-letter code of the user's language, such as "en" or "ko".
std::string deviceLanguage();
/// The same of the country, such as "KR"; empty when the locale names none.
std::string deviceCountry();

}  // namespace platform
