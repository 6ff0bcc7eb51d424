#include "support/screen.h"

#include <cstdlib>
#include <iostream>

#include "platform/scene/director.h"

using namespace platform;

Screen::Screen() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const Size size = Director::get().getWindowSize();
    std::string error;
    m_window = Window::open({"Test", static_cast<int>(size.width), static_cast<int>(size.height)}, error);
    if (!m_window) {
        std::cerr << "No offscreen window: " << error << '\n';
        std::abort();
    }
}

const Image& Screen::draw() {
    m_renderer.beginFrame(m_window->getWorldSize());
    Director::get().drawFrame(m_renderer);
    m_renderer.endFrame();
    m_picture = m_window->readPixels();
    return m_picture;
}
