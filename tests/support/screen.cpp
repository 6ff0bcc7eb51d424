/*
 * Opens an offscreen window of the director's size, draws the running scene into it and keeps a
 * copy of the pixels. The director's window size must therefore be set before a Screen is made.
 */
#include "support/screen.h"

#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <iostream>

#include "platform/scene/director.h"

using namespace platform;

void keepLibrariesLoaded() {
    std::vector<std::string> libraries;
    const auto collect = [](dl_phdr_info* library, size_t, void* names) {
        static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(collect, &libraries);
    for (const std::string& library : libraries) {
        // RTLD_NOLOAD loads nothing new and only finds what is already there, while RTLD_NODELETE
        // pins it. The handle is deliberately not closed.
        dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

Screen::Screen() {
    // SDL reads this when its video starts, so it must precede the opening of the window.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const Size size = Director::get().getWindowSize();
    std::string error;
    m_window = Window::open({"Test", static_cast<int>(size.width), static_cast<int>(size.height)}, error);
    if (!m_window) {
        std::cerr << "No offscreen window: " << error << '\n';
        std::abort();
    }
    // Comes after the opening, when the graphics driver is among the loaded libraries.
    keepLibrariesLoaded();
}

const Image& Screen::draw() {
    m_renderer.beginFrame(m_window->getWorldSize());
    Director::get().drawFrame(m_renderer);
    m_renderer.endFrame();
    m_picture = m_window->readPixels();
    return m_picture;
}
