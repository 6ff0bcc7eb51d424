// Pixels in memory: a rendered drawing, an atlas page or a contact sheet.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "packer/geometry.h"

using cairo_t = struct _cairo;
using cairo_surface_t = struct _cairo_surface;

namespace packer {

class Diagnostics;
struct Drawing;

class Picture {
public:
    using Canvas = std::unique_ptr<cairo_t, void (*)(cairo_t*)>;

    // A fully transparent picture.
    explicit Picture(Size size);

    static std::optional<Picture> render(const Drawing& drawing, Diagnostics& diagnostics);

    Size size() const { return m_size; }
    // Premultiplied 0xAARRGGBB.
    std::uint32_t pixel(int x, int y) const;
    // The smallest rectangle outside which all is transparent; empty for a blank picture.
    Rect inkBounds() const;

    // Copies a part of another picture to `at` and repeats its outermost pixels `bleed` times around it.
    void copy(const Picture& from, Rect part, Point at, int bleed = 0);
    // Lays another picture over this one.
    void overlay(const Picture& top, Point at);
    Canvas canvas();

    std::string toPng() const;

private:
    Size m_size;
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> m_surface;
};

}  // namespace packer
