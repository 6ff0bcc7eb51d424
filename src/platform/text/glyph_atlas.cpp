/*
 * Rasterises glyphs on demand, averages them down to pixels and packs them into one texture on
 * horizontal shelves. A lookup that misses goes through add and allocate, and may replace the
 * texture and drop every stored glyph. The edition number then changes, so a caller that gathers
 * several glyphs must compare it before and after.
 */
#include "platform/text/glyph_atlas.h"

#include <functional>

#include "platform/render/image.h"
#include "platform/text/font.h"

namespace platform {
namespace {

constexpr int kSide = 2048;
constexpr int kShelfHeightStep = 4;
/// A clear rim, so that smooth scaling fades out at a glyph's edge and picks up nothing of its neighbours.
constexpr int kRim = 1;
constexpr int kSubpixels = GlyphAtlas::kSubpixels;

// Rounds down for negatives too, where plain division would round towards zero: with 3 subpixels,
// -1 and -3 give pixel -1, -4 gives -2, and 2 gives 0.
int pixelOf(int subpixel) {
    return subpixel >= 0 ? subpixel / kSubpixels : (subpixel - kSubpixels + 1) / kSubpixels;
}

/// A glyph's pixels, and where their top-left corner is from the pen, with y running down.
struct Picture {
    int left;
    int top;
    Image image;
};

// The shift moves the glyph right before it is divided into pixels. For example, left 4, shift 1
// and width 4 cover subpixels 5 to 8, thus pixels 1 to 2; with the rim the picture starts at 0 and
// is 4 wide.
Picture averageDown(const GlyphBitmap& bitmap, int shift) {
    const int firstColumn = bitmap.left + shift;
    const int firstRow = -bitmap.top;
    const int left = pixelOf(firstColumn) - kRim;
    const int top = pixelOf(firstRow) - kRim;
    const int width = pixelOf(firstColumn + bitmap.width - 1) + 1 + kRim - left;
    const int height = pixelOf(firstRow + bitmap.height - 1) + 1 + kRim - top;

    std::vector<int> sums(static_cast<size_t>(width) * height);
    auto coverage = bitmap.coverage.begin();
    for (int y = 0; y < bitmap.height; ++y) {
        // Has left already subtracted, so that adding a pixel column gives the index into sums.
        const int rowStart = (pixelOf(firstRow + y) - top) * width - left;
        for (int x = 0; x < bitmap.width; ++x) {
            sums[rowStart + pixelOf(firstColumn + x)] += *coverage++;
        }
    }

    Picture picture{left, top, Image(width, height)};
    for (size_t i = 0; i < sums.size(); ++i) {
        // Divides by the full 9 subpixels even where the glyph covers only some of them, which
        // makes edges fade. The largest sum, 9 times 255, gives 255.
        const auto level = static_cast<std::uint8_t>(sums[i] / (kSubpixels * kSubpixels));
        picture.image.data()[i] = {level, level, level, level};
    }
    return picture;
}

Rect wholePixels(int x, int y, int width, int height) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    size_t hash = std::hash<Font*>{}(key.font);
    for (const int part : {static_cast<int>(key.character), key.size, key.outline, key.shift}) {
        hash = hash * 1000003 + static_cast<size_t>(part);
    }
    return hash;
}

GlyphAtlas& GlyphAtlas::instance() {
    static GlyphAtlas atlas;
    return atlas;
}

unsigned GlyphAtlas::getEdition() {
    if (!m_texture || m_context != GpuObject::currentContext()) startAfresh();
    return m_edition;
}

GlyphAtlas::Glyph GlyphAtlas::find(const Key& key) {
    if (const auto found = m_glyphs.find(key); found != m_glyphs.end()) return found->second;
    // Must finish before the insertion, because add may clear the map. Blank glyphs are stored as
    // well, so they are not rasterised again.
    const Glyph glyph = add(key);
    m_glyphs.emplace(key, glyph);
    return glyph;
}

void GlyphAtlas::startAfresh() {
    // Text already given to the renderer in this frame keeps the old texture alive until it is out.
    m_texture = retainNew<Texture>("", kSide, kSide);
    m_glyphs.clear();
    m_openShelves.clear();
    m_usedHeight = 0;
    m_context = GpuObject::currentContext();
    ++m_edition;
}

GlyphAtlas::Glyph GlyphAtlas::add(const Key& key) {
    const GlyphBitmap bitmap = key.font->rasterise(key.character, key.size, key.outline);
    if (bitmap.coverage.empty()) return {};

    const auto [left, top, image] = averageDown(bitmap, key.shift);
    if (image.width() > kSide || image.height() > kSide) return {};
    const Rect slot = allocate(image.width(), image.height());
    m_texture->write(static_cast<int>(slot.x), static_cast<int>(slot.y), image);
    // The picture has y running down and the area has y running up, so the lower edge is negated:
    // top -10 and height 14 give -4, four pixels below the baseline.
    return {wholePixels(left, -top - image.height(), image.width(), image.height()),
            TexCoords::of(slot, m_texture->getSize())};
}

Rect GlyphAtlas::allocate(int width, int height) {
    // Rounding up lets similar heights share a shelf: 13 to 16 all use 16. kSide is a multiple of
    // the step, so a height that add accepts still fits a fresh texture.
    const int shelfHeight = (height + kShelfHeightStep - 1) / kShelfHeightStep * kShelfHeightStep;
    const auto open = m_openShelves.find(shelfHeight);
    if (open == m_openShelves.end() || open->second.usedWidth + width > kSide) {
        if (!m_texture || m_usedHeight + shelfHeight > kSide) startAfresh();
        // Replaces a full shelf of this height; its glyphs stay valid in the texture. This comes
        // after startAfresh, which resets both the shelves and m_usedHeight.
        m_openShelves[shelfHeight] = {m_usedHeight, 0};
        m_usedHeight += shelfHeight;
    }
    Shelf& shelf = m_openShelves[shelfHeight];
    const Rect slot = wholePixels(shelf.usedWidth, shelf.top, width, height);
    shelf.usedWidth += width;
    return slot;
}

}  // namespace platform
