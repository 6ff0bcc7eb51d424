#include "platform/render/texture.h"

#include <GLES2/gl2.h>

#include <utility>

#include "platform/base/log.h"
#include "platform/render/image.h"

namespace platform {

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

void Texture::upload() {
    std::optional<Image> image;
    if (!m_path.empty()) {
        image = Image::load(m_path);
        if (!image) writeLog(LogPriority::Warning, "render", "Cannot decode the picture " + m_path);
    }
    if (image) {
        image->premultiplyAlpha();
    } else {
        image.emplace(m_width, m_height);
    }

    glBindTexture(GL_TEXTURE_2D, m_object.create());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image->width(), image->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image->data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    m_filterChanged = true;
}

}  // namespace platform
