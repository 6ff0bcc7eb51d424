#pragma once

#include <memory>

#include "platform/app/window.h"
#include "platform/render/renderer.h"

/// A real window and renderer that need no display, as large as the director's window, for tests that look at pixels.
class Screen {
public:
    Screen();

    /// Draws the running scene and reads it back.
    const platform::Image& draw();
    /// Of the last `draw`, with y up like the world's.
    platform::Color4B pixel(int x, int y) const { return m_picture.at(x, m_picture.height() - 1 - y); }

    platform::Window& window() { return *m_window; }
    platform::Renderer& renderer() { return m_renderer; }

private:
    std::unique_ptr<platform::Window> m_window;
    platform::Renderer m_renderer;
    platform::Image m_picture;
};

/// The graphics driver is unloaded with the last window, and the leak checker would take what its globals held for
/// lost.
void keepLibrariesLoaded();
