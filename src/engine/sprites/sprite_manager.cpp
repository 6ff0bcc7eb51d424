/*
 * Turns resource records into sprites, and walks the same records to load or drop their textures.
 * A composite's record names its members by id, so building goes back through makeGxsprite for
 * each member, and the texture walk calls itself in the same way. Both keep the composites being
 * worked on in m_path, which findRecord consults to stop a record that contains itself. A failure
 * anywhere in a build makes every enclosing composite null, whereas the texture walk skips the
 * failed member and goes on.
 */
#include "engine/sprites/sprite_manager.h"

#include <algorithm>

#include "engine/logger.h"
#include "engine/resources/resource_manager.h"
#include "engine/sprites/gx_animate.h"
#include "engine/sprites/gx_animation_sprite.h"
#include "engine/sprites/gx_sprite_frame.h"
#include "engine/sprites/gx_sprite_list.h"
#include "platform/base/numeric.h"
#include "platform/render/texture_cache.h"

using namespace platform;

namespace {

// The record's rectangles go to the composite itself; its members have those of their own records,
// if any.
template <class Composite>
Composite* createWithRects(const hxResourceSpriteDataFrame& record) {
    Composite* sprite = Composite::create();
    sprite->setBaseCollisionRect(record.collisionRect);
    for (int i = 0; i < kNamedRectCount; ++i) {
        sprite->setRect(i, record.rects[i]);
    }
    return sprite;
}

// For a size of 64, kCentreMiddle gives 32 and kCentreFarEdge gives 64; other values pass through
// unchanged. An odd size rounds down, so the middle of 33 is 16.
int resolveCentre(int centre, int size) {
    if (centre == kCentreMiddle) return size / 2;
    return centre == kCentreFarEdge ? size : centre;
}

// An empty picture gives 0 instead of a division by zero.
float shareOf(int part, int whole) {
    return whole == 0 ? 0.0f : static_cast<float>(part) / static_cast<float>(whole);
}

void logMissingTexture(const std::string& file) {
    hxLogger::log(LogLevel::Error, "hxSpriteManager: no texture [%s]", file.c_str());
}

}  // namespace

hxGxSprite* hxSpriteManager::makeGxsprite(const std::string& id) {
    const hxResourceSpriteDataFrame* record = findRecord(id, MissingId::LogError);
    if (!record) return nullptr;

    // The record is on the path only while its members are being built. A sprite may thus appear
    // twice side by side, but not inside itself. The builders report failure by returning null, so
    // the pop is reached then too.
    m_path.push_back(record);
    hxGxSprite* sprite = getSprite(record);
    m_path.pop_back();

    if (sprite) sprite->setSpriteName(id);
    return sprite;
}

hxGxSprite* hxSpriteManager::getSprite(const hxResourceSpriteDataFrame* record) {
    if (!record) return nullptr;

    // The casts are unchecked: `kind` must agree with the record's real type.
    switch (record->kind) {
        case SpriteKind::Plain: return makeSpriteNormal(static_cast<const hxResourceSpriteData&>(*record));
        case SpriteKind::Animation: return makeAniSprite(static_cast<const hxResourceAniSpriteData&>(*record));
        case SpriteKind::List: return makeSpriteList(static_cast<const hxResourceSpriteListData&>(*record));
        case SpriteKind::Frame: return makeSpriteFrame(static_cast<const hxResourceSpriteFrameData&>(*record));
    }
    return nullptr;
}

hxGxSprite* hxSpriteManager::makeSpriteNormal(const hxResourceSpriteData& record) {
    hxGxSprite* sprite = makeSprite(record.textureFile, record.sourceX, record.sourceY, record.sourceWidth,
                                    record.sourceHeight, record.centreX, record.centreY);
    if (!sprite) return nullptr;

    // Flipping comes after makeSprite has set the anchor, which setFlipX mirrors. A centre at 16
    // of 64 gives an anchor x of 0.25, and 0.75 once flipped.
    if (record.flipLeftRight) sprite->setFlipX(true);
    if (record.flipUpDown) sprite->setFlipY(true);
    return sprite;
}

hxGxSprite* hxSpriteManager::makeAniSprite(const hxResourceAniSpriteData& record) {
    // The sprites are filled into a copy, since the record is shared and each animation needs
    // sprites of its own.
    std::vector<hxAniData> keys = record.keys;
    for (hxAniData& key : keys) {
        key.sprite = makeGxsprite(key.spriteId);
        if (!key.sprite) return nullptr;
    }

    auto* animation = createWithRects<hxGxAnimationSprite>(record);
    animation->setAnimation(std::move(keys), record.startFrame, record.endFrame, record.loop);
    // This must follow setAnimation, because the repeat range is limited to the keys already
    // there.
    animation->setRepeatFrameId(truncateTo<int>(record.repeatFrame.x), truncateTo<int>(record.repeatFrame.y));
    animation->runAction(hxGxAnimate::create());
    return animation;
}

hxGxSprite* hxSpriteManager::makeSpriteList(const hxResourceSpriteListData& record) {
    auto* list = createWithRects<hxGxSpriteList>(record);
    for (const hxSpriteListData& entry : record.entries) {
        hxGxSprite* member = makeGxsprite(entry.spriteId);
        if (!member) return nullptr;
        list->addSprite(entry.state, member);
    }
    // Without a default, the first entry stays current, as addSprite chose it. A default that
    // names no entry is logged and has the same outcome.
    if (!record.defaultState.empty()) list->setSpriteState(record.defaultState);
    return list;
}

hxGxSprite* hxSpriteManager::makeSpriteFrame(const hxResourceSpriteFrameData& record) {
    auto* frame = createWithRects<hxGxSpriteFrame>(record);
    // The index serves as the z order too, so the record's order is the drawing order. If
    // mainFrame matches no index, the first member remains the main one.
    for (int i = 0; i < std::ssize(record.subSprites); ++i) {
        const hxSpriteData& placement = record.subSprites[i];
        hxGxSprite* member = makeGxsprite(placement.spriteId);
        if (!member) return nullptr;
        member->setPosition(placement.position);
        member->setScale(placement.scale.x, placement.scale.y);
        frame->addSprite(member, i, i == record.mainFrame);
    }
    return frame;
}

hxGxSprite* hxSpriteManager::makeSprite(const std::string& textureFile, int sx, int sy, int sw, int sh, int cx,
                                        int cy) {
    // The call writes the resolved sizes and centres back into this method's own parameters, and
    // the anchor below depends on that. For a whole texture 64 wide with a middle centre, sw
    // becomes 64 and cx 32, so the anchor's x is 0.5.
    const SpriteFrame frame = makeSpriteFrame(textureFile, sx, sy, sw, sh, cx, cy);
    if (!frame.texture) return nullptr;

    hxGxSprite* sprite = hxGxSprite::create();
    sprite->setFrame(frame);
    // The centre counts down from the top of the picture, the anchor up from its bottom.
    sprite->setAnchorPoint({shareOf(cx, sw), 1.0f - shareOf(cy, sh)});
    return sprite;
}

SpriteFrame hxSpriteManager::makeSpriteFrame(const std::string& textureFile, int& sx, int& sy, int& sw, int& sh,
                                             int& cx, int& cy) {
    Texture* texture = TextureCache::instance().load(textureFile);
    if (!texture) {
        logMissingTexture(textureFile);
        return {};
    }
    // The sizes are settled before the centres, which are measured against them.
    if (sw == kWholeTexture) sw = texture->getWidth();
    if (sh == kWholeTexture) sh = texture->getHeight();
    cx = resolveCentre(cx, sw);
    cy = resolveCentre(cy, sh);
    return {texture, Rect(sx, sy, sw, sh)};
}

void hxSpriteManager::loadGxSpriteTexture(const std::string& id, MissingId missing) {
    forEachTexture(id, missing, [](const std::string& file) {
        if (!TextureCache::instance().preload(file)) logMissingTexture(file);
    });
}

void hxSpriteManager::clearGxSpriteTexture(const std::string& id) {
    forEachTexture(id, MissingId::LogError, [](const std::string& file) { TextureCache::instance().remove(file); });
}

// A file that several members name is visited once for each of them, so `visit` must bear
// repetition. With a missing id only that branch ends.
void hxSpriteManager::forEachTexture(const std::string& id, MissingId missing, TextureVisitor visit) {
    const hxResourceSpriteDataFrame* record = findRecord(id, missing);
    if (!record) return;

    // Only composites enter the path, as a plain record has no members to lead back to it.
    const auto follow = [&](const auto& members) {
        m_path.push_back(record);
        for (const auto& member : members) {
            forEachTexture(member.spriteId, missing, visit);
        }
        m_path.pop_back();
    };
    switch (record->kind) {
        case SpriteKind::Plain: return visit(static_cast<const hxResourceSpriteData*>(record)->textureFile);
        case SpriteKind::Animation: return follow(static_cast<const hxResourceAniSpriteData*>(record)->keys);
        case SpriteKind::List: return follow(static_cast<const hxResourceSpriteListData*>(record)->entries);
        case SpriteKind::Frame: return follow(static_cast<const hxResourceSpriteFrameData*>(record)->subSprites);
    }
}

// Null means either that the id is unknown or that its record is already on the path. `missing`
// governs the log for the first case alone; a record within itself is logged regardless.
const hxResourceSpriteDataFrame* hxSpriteManager::findRecord(const std::string& id, MissingId missing) const {
    const hxResourceSpriteDataFrame* record = hxResourceManager::getInstance()->getSpriteData(id);
    if (!record) {
        if (missing == MissingId::LogError) {
            // The last record on the path is the innermost composite, the one that names the
            // missing id.
            const std::string within = m_path.empty() ? "" : " within [" + m_path.back()->id + "]";
            hxLogger::log(LogLevel::Error, "hxSpriteManager: no sprite [%s]%s", id.c_str(), within.c_str());
        }
        return nullptr;
    }
    if (std::ranges::find(m_path, record) != m_path.end()) {
        hxLogger::log(LogLevel::Error, "hxSpriteManager: sprite [%s] contains itself", id.c_str());
        return nullptr;
    }
    return record;
}
