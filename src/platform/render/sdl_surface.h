#pragma once

#include <SDL_surface.h>

#include <memory>
#include <string>

#include "platform/render/image.h"

namespace platform {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

/// Owns the pixels that SDL's picture and font libraries hand out.
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// A surface over the image's own pixels, for SDL to read.
inline Surface viewAsSurface(const Image& image) {
    constexpr int kBytesPerPixel = sizeof(Color4B);
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color4B*>(image.data()), image.width(), image.height(),
                                                      kBytesPerPixel * 8, image.width() * kBytesPerPixel,
                                                      SDL_PIXELFORMAT_RGBA32));
}

/// The picture in a file, as `Color4B` pixels in rows without padding; null if it cannot be decoded.
Surface loadSurface(const std::string& fullPath);

}  // namespace platform
