/*
 * Sends a picture to the graphics card when it is first bound, not when it is made. `bind` uploads
 * if the GL object does not exist, then applies a changed filter. `write` binds first, so the
 * storage it overwrites is there. Without a current context both return at once, while `setFilter`
 * just notes the change for the next `bind`.
 */
#include "platform/render/texture.h"

#include <GLES2/gl2.h>

#include <span>
#include <utility>

#include "platform/base/log.h"
#include "platform/render/image.h"
#include "platform/render/sdl_surface.h"
#include "platform/render/vertex.h"

namespace platform {
namespace {

void defineBoundTexture(int width, int height, const void* pixels) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

}  // namespace

Texture::Texture(std::string fullPath, int width, int height)
    : m_path(std::move(fullPath)), m_width(width), m_height(height) {}

void Texture::setFilter(Filter filter) {
    m_filterChanged |= filter != m_filter;
    m_filter = filter;
}

void Texture::bind() {
    if (GpuObject::currentContext() == 0) return;
    if (m_object.exists()) {
        glBindTexture(GL_TEXTURE_2D, m_object.name());
    } else {
        upload();
    }
    // GL keeps filters with the texture that is bound, so this must follow the binding above.
    if (std::exchange(m_filterChanged, false)) {
        const GLint filter = m_filter == Filter::Linear ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    }
}

void Texture::write(int left, int top, const Image& pixels) {
    if (GpuObject::currentContext() == 0) return;
    bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, left, top, pixels.width(), pixels.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.data());
}

// Straight from the decoder's own memory: every copy of a large atlas costs about as much as decoding it.
void Texture::upload() {
    glBindTexture(GL_TEXTURE_2D, m_object.create());
    if (const Surface picture = m_path.empty() ? nullptr : loadSurface(m_path)) {
        // The walk takes the pixels as one run of w * h, so rows must have no padding between
        // them. White at alpha 128 becomes 128 in all four channels.
        for (Color4B& pixel :
             std::span(static_cast<Color4B*>(picture->pixels), static_cast<size_t>(picture->w) * picture->h)) {
            if (pixel.a != 255) pixel = pixel.a == 0 ? Color4B{0, 0, 0, 0} : premultiply(pixel);
        }
        defineBoundTexture(picture->w, picture->h, picture->pixels);
    } else {
        if (!m_path.empty()) writeLog(LogPriority::Warning, "render", "Cannot decode the picture " + m_path);
        defineBoundTexture(m_width, m_height, Image(m_width, m_height).data());
    }
    // OpenGL ES 2 cannot sample a texture whose sides are not powers of two unless it clamps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A new GL texture starts with a minifying filter that needs mipmaps, and none are made here,
    // so `bind` must set ours.
    m_filterChanged = true;
}

}  // namespace platform
