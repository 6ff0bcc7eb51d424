#pragma once

#include <string>
#include <unordered_map>

#include "platform/render/texture.h"

namespace platform {

/// Keeps one texture to a picture file. Removing one only gives up the cache's own hold: sprites that show it keep
/// it alive, and asking for the file again meanwhile gives the same texture, so an atlas is never loaded twice.
class TextureCache {
public:
    static TextureCache& instance();

    /// The texture of a file under the search paths; null when there is no such picture.
    Texture* load(const std::string& file);
    /// As `load`, and uploads the picture now rather than in the frame that first shows it.
    Texture* preload(const std::string& file);

    bool contains(const std::string& file) const;
    void remove(const std::string& file);
    /// The pointer is only compared, so it may be null or refer to a texture that is gone.
    void remove(const Texture* texture);
    /// Forgets every file, as is needed when the search paths change.
    void clear();

private:
    struct Entry {
        Retained<Texture> hold;
        Weak<Texture> texture;
    };

    std::unordered_map<std::string, Entry> m_entries;
};

}  // namespace platform
