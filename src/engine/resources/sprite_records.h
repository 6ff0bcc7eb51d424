// What a resource list says about a sprite: one record type for each of the four sprite kinds.
// Composite records name their members by id; the ids are resolved when a sprite is built.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/geometry.h"

class hxGxSprite;

inline constexpr int kNamedRectCount = 3;
inline constexpr hxRect<float> kUnsetRect{-1.0f, -1.0f, -1.0f, -1.0f};

/// Stands for the texture's own width or height in a source rectangle.
inline constexpr int kWholeTexture = -1;
/// Centre coordinates that stand for the middle and for the far edge of the picture.
inline constexpr int kCentreMiddle = -1;
inline constexpr int kCentreFarEdge = -2;

enum class SpriteKind { Plain, Animation, List, Frame };

/// The head of every sprite record. Rectangles are relative to the anchor, with y growing downward.
struct hxResourceSpriteDataFrame {
    virtual ~hxResourceSpriteDataFrame() = default;

    std::string id;
    const SpriteKind kind;
    hxRect<float> collisionRect = kUnsetRect;
    std::array<hxRect<float>, kNamedRectCount> rects{kUnsetRect, kUnsetRect, kUnsetRect};

protected:
    explicit hxResourceSpriteDataFrame(SpriteKind recordKind) : kind(recordKind) {}
};

/// A picture cut from a texture. Pixels count from the top-left corner.
struct hxResourceSpriteData : hxResourceSpriteDataFrame {
    hxResourceSpriteData() : hxResourceSpriteDataFrame(SpriteKind::Plain) {}

    std::string textureFile;
    std::string blend;
    int sourceX = 0;
    int sourceY = 0;
    int sourceWidth = kWholeTexture;
    int sourceHeight = kWholeTexture;
    int centreX = 0;
    int centreY = 0;
    bool flipLeftRight = false;
    bool flipUpDown = false;
    CVector2<float> scale{1.0f, 1.0f};
    float rotation = 0.0f;  ///< radians
    bool forTile = false;
};

/// One keyframe of an animation.
struct hxAniData {
    hxGxSprite* sprite = nullptr;  ///< null in a record; set in the copy that a sprite plays
    std::string spriteId;
    float time = 0.0f;  ///< seconds
    CVector2<float> baseScale{1.0f, 1.0f};
    CVector2<float> scale{1.0f, 1.0f};
    CVector2<float> position{0.0f, 0.0f};
    float rotation = 0.0f;  ///< radians
    float alpha = 1.0f;
    bool centre = false;
    bool shown = false;  ///< whether the playing sprite shows this key now
};

/// A keyframe animation whose keys show other sprites.
struct hxResourceAniSpriteData : hxResourceSpriteDataFrame {
    hxResourceAniSpriteData() : hxResourceSpriteDataFrame(SpriteKind::Animation) {}

    float startFrame = 0.0f;  ///< seconds
    float endFrame = 0.0f;    ///< seconds
    bool loop = false;
    int frameSize = -1;  ///< above 0: the keys are timed by a frame sequence
    int fps = -1;
    CVector2<float> repeatFrame{0.0f, 0.0f};  ///< first and last key of the repeated part
    std::vector<hxAniData> keys;
};

/// One state of a sprite list.
struct hxSpriteListData {
    std::string state;
    std::string spriteId;
};

/// Named states, each showing another sprite.
struct hxResourceSpriteListData : hxResourceSpriteDataFrame {
    hxResourceSpriteListData() : hxResourceSpriteDataFrame(SpriteKind::List) {}

    std::string defaultState;
    std::vector<hxSpriteListData> entries;
};

/// One member of a sprite frame.
struct hxSpriteData {
    std::string spriteId;
    CVector2<float> position{0.0f, 0.0f};
    float alpha = 1.0f;
    CVector2<float> scale{1.0f, 1.0f};
};

/// Several sprites placed together, one of them the main one.
struct hxResourceSpriteFrameData : hxResourceSpriteDataFrame {
    hxResourceSpriteFrameData() : hxResourceSpriteDataFrame(SpriteKind::Frame) {}

    int mainFrame = 0;
    CVector2<float> scale{1.0f, 1.0f};
    std::vector<hxSpriteData> subSprites;
};
