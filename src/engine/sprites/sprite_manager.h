// Builds the sprites of the resource lists by id, and loads or drops the textures they need.
// Whatever cannot be built (an unknown id, a missing picture, sprites that contain each other) logs an error.
#pragma once

#include <string>
#include <vector>

#include "engine/singleton.h"
#include "engine/sprites/gx_sprite.h"

class hxSpriteManager : public hxSingleton<hxSpriteManager> {
public:
    enum class MissingId { LogError, Skip };

    /// A new autoreleased sprite named by its id. Null when it, or any sprite within it, cannot be built.
    hxGxSprite* makeGxsprite(const std::string& id);

    hxGxSprite* getSprite(const hxResourceSpriteDataFrame* record);
    hxGxSprite* makeSpriteNormal(const hxResourceSpriteData& record);
    hxGxSprite* makeAniSprite(const hxResourceAniSpriteData& record);
    hxGxSprite* makeSpriteList(const hxResourceSpriteListData& record);
    hxGxSprite* makeSpriteFrame(const hxResourceSpriteFrameData& record);

    /// A part of a texture, anchored at the centre (cx, cy). The numbers are those of hxResourceSpriteData.
    hxGxSprite* makeSprite(const std::string& textureFile, int sx, int sy, int sw, int sh, int cx, int cy);
    /// Writes back the size and centre in pixels. The frame has no texture when the file is no picture.
    platform::SpriteFrame makeSpriteFrame(const std::string& textureFile, int& sx, int& sy, int& sw, int& sh, int& cx,
                                          int& cy);

    /// These reach the textures of every sprite within the id's.
    void loadGxSpriteTexture(const std::string& id, MissingId missing = MissingId::LogError);
    void clearGxSpriteTexture(const std::string& id);

private:
    using TextureVisitor = void (*)(const std::string& textureFile);

    void forEachTexture(const std::string& id, MissingId missing, TextureVisitor visit);
    /// Null for an unknown id, and for a record that is being followed already.
    const hxResourceSpriteDataFrame* findRecord(const std::string& id, MissingId missing) const;

    /// The records being followed, outermost first.
    std::vector<const hxResourceSpriteDataFrame*> m_path;
};
