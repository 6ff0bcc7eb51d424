#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/color.h"

namespace platform {

/// A picture in main memory: rows of RGBA pixels, the top row first.
class Image {
public:
    Image() = default;
    /// A transparent picture.
    Image(int width, int height);

    /// `fullPath` is used as it stands; no search path applies.
    static std::optional<Image> load(const std::string& fullPath);
    bool savePng(const std::string& fullPath) const;

    int width() const { return m_width; }
    int height() const { return m_height; }
    Color4B& at(int column, int row) { return m_pixels[static_cast<size_t>(row) * m_width + column]; }
    const Color4B& at(int column, int row) const { return m_pixels[static_cast<size_t>(row) * m_width + column]; }
    Color4B* data() { return m_pixels.data(); }
    const Color4B* data() const { return m_pixels.data(); }

    void flipVertically();

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Color4B> m_pixels;
};

}  // namespace platform
