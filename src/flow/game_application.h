// The game as its host sees it: brings everything up, and restarts from the loading state after a long absence.
#pragma once

#include <memory>

#include "platform/app/application.h"

class hxEngineRoot;
class hxGame;

class hxGameApplication : public platform::Application {
public:
    static constexpr platform::ContextAttributes kContextAttributes{
        .red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};

    hxGameApplication();
    // Takes the scenes down first, since their destructors call on the managers.
    ~hxGameApplication() override;

    platform::ContextAttributes contextAttributes() const override { return kContextAttributes; }

protected:
    bool onLaunched() override;
    void onBackground() override;
    void onForeground() override;

private:
    std::unique_ptr<hxEngineRoot> m_engineRoot;
    std::unique_ptr<hxGame> m_game;
};
