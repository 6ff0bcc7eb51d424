#pragma once

#include <unordered_map>

#include "platform/render/texture.h"
#include "platform/render/vertex.h"

namespace platform {

class Font;

/// The one texture that holds the glyphs of every font, size and outline, white, so that all text can share a draw
/// call. Glyphs are added as they are first drawn; when it is full it starts afresh on a new texture.
class GlyphAtlas {
public:
    /// Glyphs are rendered this many times too large and averaged down, which lets sizes, outlines and pen positions
    /// fall between whole pixels. Letters would be unevenly spaced otherwise.
    static constexpr int kSubpixels = 3;

    /// The numbers are in subpixels.
    struct Key {
        Font* font;
        char32_t character;
        int size;
        int outline;
        int shift;  ///< How far the pen is to the right of a whole pixel.

        bool operator==(const Key&) const = default;
    };

    struct Glyph {
        Rect area;  ///< In pixels, from the pen's whole pixel; empty for a blank.
        TexCoords coords;
    };

    static GlyphAtlas& instance();

    /// Changes whenever the atlas starts afresh, which voids the glyphs found before. Never 0.
    unsigned getEdition();
    Texture* getTexture() const { return m_texture.get(); }

    Glyph find(const Key& key);

private:
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };

    /// A strip of the texture that is filled from the left with glyphs of about one height.
    struct Shelf {
        int top = 0;
        int usedWidth = 0;
    };

    void startAfresh();
    Glyph add(const Key& key);
    Rect allocate(int width, int height);

    Retained<Texture> m_texture;
    std::unordered_map<Key, Glyph, KeyHash> m_glyphs;
    std::unordered_map<int, Shelf> m_openShelves;  ///< By height.
    int m_usedHeight = 0;
    unsigned m_edition = 0;
    unsigned m_context = 0;
};

}  // namespace platform
