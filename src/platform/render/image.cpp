#include "platform/render/image.h"

#include <SDL_image.h>

#include <algorithm>

#include "platform/render/sdl_surface.h"
#include "platform/render/vertex.h"

namespace platform {

Image::Image(int width, int height)
    : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width) * height, Color4B{0, 0, 0, 0}) {}

std::optional<Image> Image::load(const std::string& fullPath) {
    const Surface decoded(IMG_Load(fullPath.c_str()));
    if (!decoded) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return std::nullopt;

    Image image(rgba->w, rgba->h);
    for (int row = 0; row < rgba->h; ++row) {
        const auto* pixels = static_cast<const std::byte*>(rgba->pixels) + static_cast<size_t>(row) * rgba->pitch;
        std::copy_n(reinterpret_cast<const Color4B*>(pixels), rgba->w, &image.at(0, row));
    }
    return image;
}

bool Image::savePng(const std::string& fullPath) const {
    const Surface view = viewAsSurface(*this);
    return view && IMG_SavePNG(view.get(), fullPath.c_str()) == 0;
}

void Image::premultiplyAlpha() {
    for (Color4B& pixel : m_pixels) {
        if (pixel.a != 255) pixel = premultiply(pixel);
    }
}

void Image::flipVertically() {
    for (int row = 0; row < m_height / 2; ++row) {
        std::swap_ranges(&at(0, row), &at(0, row) + m_width, &at(0, m_height - 1 - row));
    }
}

}  // namespace platform
