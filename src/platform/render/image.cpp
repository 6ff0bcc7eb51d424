/*
 * Reads and writes picture files through SDL_image, with `Image` holding the pixels as one packed
 * block. Loading goes through `loadSurface`, which settles the pixel format, so the copy into the
 * image needs no conversion.
 */
#include "platform/render/image.h"

#include <SDL_image.h>

#include <algorithm>

#include "platform/render/sdl_surface.h"
#include "platform/render/vertex.h"

namespace platform {

Image::Image(int width, int height)
    : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width) * height, Color4B{0, 0, 0, 0}) {}

Surface loadSurface(const std::string& fullPath) {
    Surface decoded(IMG_Load(fullPath.c_str()));
    // A failed decode leaves here as null, before the conversion could touch it.
    if (!decoded || decoded->format->format == SDL_PIXELFORMAT_RGBA32) return decoded;
    return Surface(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

std::optional<Image> Image::load(const std::string& fullPath) {
    const Surface surface = loadSurface(fullPath);
    if (!surface) return std::nullopt;
    Image image(surface->w, surface->h);
    // One run covers all rows, because rows of four-byte pixels have no padding.
    std::copy_n(static_cast<const Color4B*>(surface->pixels), image.m_pixels.size(), image.m_pixels.begin());
    return image;
}

bool Image::savePng(const std::string& fullPath) const {
    // The view borrows this image's pixels, so it must not outlive the image.
    const Surface view = viewAsSurface(*this);
    return view && IMG_SavePNG(view.get(), fullPath.c_str()) == 0;
}

void Image::flipVertically() {
    // Stops at the middle: with 5 rows, 0 swaps with 4 and 1 with 3, and row 2 stays.
    for (int row = 0; row < m_height / 2; ++row) {
        std::swap_ranges(&at(0, row), &at(0, row) + m_width, &at(0, m_height - 1 - row));
    }
}

}  // namespace platform
