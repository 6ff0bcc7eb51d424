/*
 * Turns one element of a resource list into a newly allocated record that the caller owns. Each
 * public reader starts with readHead(), which fills the id and rectangles shared by the sprite
 * kinds, then reads the kind's own attributes over the record's defaults; the composite kinds also
 * walk their children through forEachChild(). Animations take the longest path: readKeys()
 * collects the keys and lays out their positions, and only then can applyFrameSequence() replace
 * their times. Ids of other sprites are kept as text and not looked up here.
 */
#include "engine/resources/sprite_reader.h"

#include <tinyxml.h>

#include <numbers>

#include "engine/lib.h"
#include "engine/logger.h"
#include "engine/resources/attributes.h"
#include "engine/string_helper.h"

namespace sprite_reader {
namespace {

// The place in this list is the index into the record's rects, so the order matters.
constexpr std::array<const char*, kNamedRectCount> kRectAttributes{"rect_0", "rect_1", "rect_2"};
// Marks a key without a linerPos. A target counts as given as soon as one of its components
// differs from this.
constexpr float kNoTarget = -9999.0f;

template <class Record>
std::unique_ptr<Record> readHead(const TiXmlElement* element) {
    auto record = std::make_unique<Record>();
    readAttribute(element, "id", record->id);
    readAttribute(element, "collision_rect", record->collisionRect);
    for (size_t i = 0; i < kRectAttributes.size(); ++i) {
        readAttribute(element, kRectAttributes[i], record->rects[i]);
    }
    return record;
}

// Visits only direct children with the tag, in document order. The next sibling is looked up after
// the visit, so the visitor must leave the child in the tree.
template <class Visitor>
void forEachChild(const TiXmlElement* element, const char* tag, Visitor visit) {
    for (auto* child = element->FirstChildElement(tag); child; child = child->NextSiblingElement(tag)) {
        visit(child);
    }
}

// Lists give degrees and records hold radians: 90 becomes about 1.571.
float readRotation(const TiXmlElement* element) {
    float degrees = 0.0f;
    readAttribute(element, "rotate", degrees);
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

hxAniData readKey(const TiXmlElement* element) {
    hxAniData key;
    // Provisional when the record has a frame sequence, since applyFrameSequence() then overwrites
    // it.
    readAttribute(element, "frame", key.time);
    readAttribute(element, "sprite", key.spriteId);
    readAttribute(element, "scale", key.scale);
    readAttribute(element, "pos", key.position);
    key.rotation = readRotation(element);
    readAttribute(element, "alpha", key.alpha);
    readAttribute(element, "center", key.centre);
    return key;
}

/// Puts the last key on `target` and spreads the keys after `anchor` evenly on the way there.
void spreadKeys(std::vector<hxAniData>& keys, size_t anchor, const CVector2<float>& target) {
    // The keys must not be empty, or this wraps around. With the anchor at key 0 on x = 0, key 4
    // last and a target x of 100, the step is 25, and keys 1 to 3 land on 25, 50 and 75 whatever
    // position they had.
    const size_t last = keys.size() - 1;
    // A target on the anchor itself has no way to divide; without this test the share would be a
    // division by zero.
    if (last > anchor) {
        const float share = 1.0f / static_cast<float>(last - anchor);
        const float stepX = (target.x - keys[anchor].position.x) * share;
        const float stepY = (target.y - keys[anchor].position.y) * share;
        for (size_t i = anchor + 1; i < last; ++i) {
            keys[i].position = {keys[i - 1].position.x + stepX, keys[i - 1].position.y + stepY};
        }
    }
    keys[last].position = target;
}

std::vector<hxAniData> readKeys(const TiXmlElement* element) {
    std::vector<hxAniData> keys;
    size_t anchor = 0;
    forEachChild(element, "anidata", [&](const TiXmlElement* child) {
        // The key goes in before its target is handled, because spreadKeys() takes the last
        // element as the one that carries the target.
        keys.push_back(readKey(child));
        CVector2<float> target{kNoTarget, kNoTarget};
        readAttribute(child, "linerPos", target);
        if (target.x != kNoTarget || target.y != kNoTarget) {
            spreadKeys(keys, anchor, target);
            // The next run starts from this key. Keys after the last target keep the position they
            // were read with.
            anchor = keys.size() - 1;
        }
    });
    return keys;
}

/// Times the keys by the number of frames each is held. A key the sequence leaves out is held for one.
void applyFrameSequence(hxResourceAniSpriteData& record, const std::string& sequence) {
    const auto holds = hxLib::Tokenize(sequence, "/", true);
    // A mismatch is only logged: keys without a hold get one frame, and surplus holds are ignored.
    if (record.frameSize != static_cast<int>(holds.size())) {
        hxLogger::log(LogLevel::Error, "anisprite %s framesize=%d but framesquence size=%d", record.id.c_str(),
                      record.frameSize, static_cast<int>(holds.size()));
    }
    // Guards the division below. The key times and the start and end stay as the attributes gave
    // them.
    if (record.fps <= 0) {
        hxLogger::log(LogLevel::Error, "anisprite %s has a framesize but fps=%d", record.id.c_str(), record.fps);
        return;
    }

    float time = 0.0f;
    for (size_t i = 0; i < record.keys.size(); ++i) {
        // Each key starts where the holds before it end: at 10 fps, three keys with the sequence
        // 2/3/1 start at 0, 0.2 and 0.5 seconds, and the animation ends at 0.6.
        record.keys[i].time = time;
        const int frames = i < holds.size() ? hxStringHelper::parseInt(holds[i]) : 1;
        time += static_cast<float>(frames) / static_cast<float>(record.fps);
    }
    record.startFrame = 0.0f;
    record.endFrame = time;
}

}  // namespace

std::unique_ptr<hxResourceSpriteData> readSprite(const TiXmlElement* element, const std::string& pathPrefix,
                                                 bool forTile) {
    auto record = readHead<hxResourceSpriteData>(element);
    readAttribute(element, "texturename", record->textureFile);
    record->textureFile.insert(0, pathPrefix);
    readAttribute(element, "blend", record->blend);
    readAttribute(element, "sx", record->sourceX);
    readAttribute(element, "sy", record->sourceY);
    readAttribute(element, "sw", record->sourceWidth);
    readAttribute(element, "sh", record->sourceHeight);
    readAttribute(element, "cx", record->centreX);
    readAttribute(element, "cy", record->centreY);
    readAttribute(element, "flip_lr", record->flipLeftRight);
    readAttribute(element, "flip_ud", record->flipUpDown);
    readAttribute(element, "scale", record->scale);
    record->rotation = readRotation(element);
    record->forTile = forTile;
    return record;
}

std::unique_ptr<hxResourceAniSpriteData> readAniSprite(const TiXmlElement* element) {
    auto record = readHead<hxResourceAniSpriteData>(element);
    readAttribute(element, "startframe", record->startFrame);
    readAttribute(element, "endframe", record->endFrame);
    readAttribute(element, "isloop", record->loop);
    readAttribute(element, "framesize", record->frameSize);
    readAttribute(element, "fps", record->fps);
    record->keys = readKeys(element);

    if (record->frameSize > 0) {
        // The default covers the whole sequence, 0 to 4 for a framesize of 5, and must be set
        // before the attribute is read over it.
        record->repeatFrame = {0.0f, static_cast<float>(record->frameSize - 1)};
        readAttribute(element, "repeatframe", record->repeatFrame);
        std::string sequence;
        readAttribute(element, "framesequence", sequence);
        applyFrameSequence(*record, sequence);
    } else {
        // Here the second number is one past the last key, so 4 keys give 0 and 4. A repeatframe
        // attribute is not read in this case.
        record->repeatFrame = {0.0f, static_cast<float>(record->keys.size())};
    }
    return record;
}

std::unique_ptr<hxResourceSpriteListData> readSpriteList(const TiXmlElement* element) {
    auto record = readHead<hxResourceSpriteListData>(element);
    readAttribute(element, "default", record->defaultState);
    forEachChild(element, "listdata", [&](const TiXmlElement* child) {
        hxSpriteListData& entry = record->entries.emplace_back();
        readAttribute(child, "id", entry.state);
        readAttribute(child, "sprite", entry.spriteId);
    });
    return record;
}

std::unique_ptr<hxResourceSpriteFrameData> readSpriteFrame(const TiXmlElement* element) {
    auto record = readHead<hxResourceSpriteFrameData>(element);
    readAttribute(element, "scale", record->scale);
    std::string mainId;
    readAttribute(element, "mainframe", mainId);
    forEachChild(element, "sprite", [&](const TiXmlElement* child) {
        hxSpriteData& member = record->subSprites.emplace_back();
        readAttribute(child, "id", member.spriteId);
        readAttribute(child, "pos", member.position);
        readAttribute(child, "alpha", member.alpha);
        readAttribute(child, "scale", member.scale);
        // The member was just appended, so its index is the size less one. If several members
        // carry the main id the last one wins, and without a match mainFrame stays 0.
        if (member.spriteId == mainId) {
            record->mainFrame = static_cast<int>(record->subSprites.size()) - 1;
        }
    });
    return record;
}

}  // namespace sprite_reader
