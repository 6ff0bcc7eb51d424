/*
 * Hands out one texture for each file name, opening the file just far enough to learn its size.
 * `load` tries the cache's own hold, then the weak reference to a texture that others keep alive,
 * and last the file. The removals clear the hold and leave the weak reference, which is what lets
 * a later `load` find the same texture.
 */
#include "platform/render/texture_cache.h"

#include <SDL_image.h>

#include <memory>

#include "platform/base/files.h"
#include "platform/base/log.h"

namespace platform {
namespace {

constexpr Uint32 kMaxTextureSide = 16384;
/// A PNG's width and height follow its signature and the length and name of its first chunk.
constexpr Sint64 kPngSizeOffset = 16;

/// Reads only the file's header.
Retained<Texture> openTexture(const std::string& fullPath) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(SDL_RWFromFile(fullPath.c_str(), "rb"), SDL_RWclose);
    if (!file || !IMG_isPNG(file.get())) return nullptr;
    // The size starts at byte 16: 8 of signature, 4 of length and 4 of name.
    SDL_RWseek(file.get(), kPngSizeOffset, RW_SEEK_SET);
    const Uint32 width = SDL_ReadBE32(file.get());
    const Uint32 height = SDL_ReadBE32(file.get());
    // Checked while still unsigned, so the casts to int below cannot overflow.
    if (width == 0 || height == 0 || width > kMaxTextureSide || height > kMaxTextureSide) return nullptr;
    return retainNew<Texture>(fullPath, static_cast<int>(width), static_cast<int>(height));
}

}  // namespace

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

Texture* TextureCache::load(const std::string& file) {
    // This makes an entry even for a file that is not found; its hold stays null, so the next call
    // looks for the file again.
    Entry& entry = m_entries[file];
    if (entry.hold) return entry.hold.get();

    entry.hold = entry.texture.get();
    if (!entry.hold) entry.hold = openTexture(Files::find(file));
    if (!entry.hold) writeLog(LogPriority::Warning, "render", "No such PNG picture: " + file);
    entry.texture = entry.hold.get();
    return entry.hold.get();
}

Texture* TextureCache::preload(const std::string& file) {
    Texture* texture = load(file);
    if (texture) texture->bind();
    return texture;
}

bool TextureCache::contains(const std::string& file) const {
    const auto found = m_entries.find(file);
    return found != m_entries.end() && found->second.hold;
}

void TextureCache::remove(const std::string& file) {
    if (const auto found = m_entries.find(file); found != m_entries.end()) found->second.hold = nullptr;
}

void TextureCache::remove(const Texture* texture) {
    for (auto& [file, entry] : m_entries) {
        if (entry.hold.get() == texture) entry.hold = nullptr;
    }
}

// The weak references go too, so a later `load` makes a new texture even while a sprite still
// shows the old one.
void TextureCache::clear() {
    m_entries.clear();
}

}  // namespace platform
