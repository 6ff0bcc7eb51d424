/*
 * Wraps a Cairo image surface of four bytes per pixel. Drawings are rendered onto it through
 * librsvg and overlays are painted by Cairo, whereas measuring and copying work on the raw bytes.
 * Cairo must therefore be told to flush before its pixels are read directly, and that they are
 * dirty after being written directly.
 */
#include "packer/picture.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstring>

#include "packer/diagnostics.h"
#include "packer/drawing.h"

namespace packer {
namespace {

constexpr int kBytesPerPixel = 4;

// Rows are found by the stride, which may be larger than the width times four.
unsigned char* rowOf(cairo_surface_t* surface, int y) {
    return cairo_image_surface_get_data(surface) + std::ptrdiff_t{y} * cairo_image_surface_get_stride(surface);
}

}  // namespace

Picture::Picture(Size size)
    : m_size(size),
      m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height), cairo_surface_destroy) {}

std::optional<Picture> Picture::render(const Drawing& drawing, Diagnostics& diagnostics) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(void*)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(drawing.svg.data()), drawing.svg.size(), &error),
        g_object_unref);

    Picture picture(drawing.size);
    const RsvgRectangle viewport{0, 0, static_cast<double>(drawing.size.width),
                                 static_cast<double>(drawing.size.height)};
    // The handle is null when the SVG cannot be parsed, and is then not passed on. Either step may
    // set the error, whose message goes into the report.
    if (!handle || !rsvg_handle_render_document(handle.get(), picture.canvas().get(), &viewport, &error)) {
        diagnostics.error(drawing.source, error ? error->message : "cannot be rendered");
        g_clear_error(&error);
        return std::nullopt;
    }
    cairo_surface_flush(picture.m_surface.get());
    return picture;
}

std::uint32_t Picture::pixel(int x, int y) const {
    std::uint32_t value = 0;
    std::memcpy(&value, rowOf(m_surface.get(), y) + x * kBytesPerPixel, sizeof value);
    return value;
}

Rect Picture::inkBounds() const {
    // Starts inside out, so that the first row with ink sets all four bounds.
    int left = m_size.width;
    int right = 0;
    int top = m_size.height;
    int bottom = 0;
    for (int y = 0; y < m_size.height; ++y) {
        // With premultiplied alpha a transparent pixel is all zeros.
        const auto* row = reinterpret_cast<const std::uint32_t*>(rowOf(m_surface.get(), y));
        int first = 0;
        while (first < m_size.width && row[first] == 0)
            ++first;
        if (first == m_size.width) continue;
        int end = m_size.width;
        // Needs no lower limit: the row is known to hold a pixel that is not zero.
        while (row[end - 1] == 0)
            --end;

        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    // The right edge is exclusive and so at least 1 once ink is found; 0 means that there was
    // none.
    return right == 0 ? Rect{} : Rect{left, top, right - left, bottom - top};
}

void Picture::copy(const Picture& from, Rect part, Point at, int bleed) {
    // Rows beyond the part repeat its first or last one. With a height of 10 and a bleed of 2, y
    // runs from -2 to 11 and reads rows 0 to 9. The part must not be empty, and the target needs
    // `bleed` free pixels on each side, as nothing is checked here.
    for (int y = -bleed; y < part.height + bleed; ++y) {
        const unsigned char* source =
            rowOf(from.m_surface.get(), part.y + std::clamp(y, 0, part.height - 1)) + part.x * kBytesPerPixel;
        unsigned char* target = rowOf(m_surface.get(), at.y + y) + at.x * kBytesPerPixel;
        std::memcpy(target, source, static_cast<std::size_t>(part.width) * kBytesPerPixel);

        const int last = (part.width - 1) * kBytesPerPixel;
        // Widens the row by one pixel to the left and right in each step. In the bleeding rows
        // this fills the corners as well.
        for (int step = kBytesPerPixel; step <= bleed * kBytesPerPixel; step += kBytesPerPixel) {
            std::memcpy(target - step, source, kBytesPerPixel);
            std::memcpy(target + last + step, source + last, kBytesPerPixel);
        }
    }
    cairo_surface_mark_dirty(m_surface.get());
}

void Picture::overlay(const Picture& top, Point at) {
    const Canvas context = canvas();
    cairo_set_source_surface(context.get(), top.m_surface.get(), at.x, at.y);
    cairo_paint(context.get());
}

Picture::Canvas Picture::canvas() {
    return {cairo_create(m_surface.get()), cairo_destroy};
}

std::string Picture::toPng() const {
    std::string bytes;
    const auto append = [](void* target, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(m_surface.get(), append, &bytes);
    return bytes;
}

}  // namespace packer
