// The few words in which every bar, page and dialog lays itself out:
//     ui::addSprite(board, "ui/star", {.at = {5, 5}, .anchor = kAnchorBottomLeft, .scale = 0.7f});
//     ui::addLabel(board, name, {.size = 24, .area = {262, 36}, .outline = ui::kGreyOutline}, {.at = {91, 82}});
// Numbers are in the parent's own units. Nothing here returns null: a picture that is missing is logged and left blank.
#pragma once

#include <optional>
#include <string>

#include "engine/sprites/gx_sprite.h"
#include "engine/ui/widget_makers.h"

namespace platform {
class AtlasLabel;
class ProgressTimer;
}  // namespace platform

namespace ui {

/// Where a node goes in its parent. Without an anchor or a scale it keeps its own: a sprite has the anchor of its
/// resource record, and a label or a button hangs from its top-left corner.
struct Placement {
    platform::Vec2 at{};
    std::optional<platform::Vec2> anchor{};
    std::optional<float> scale{};
    int z = 0;
};

template <class T>
T* place(platform::Node* parent, T* node, const Placement& placement) {
    platform::Node& child = *node;
    if (placement.anchor) child.setAnchorPoint(*placement.anchor);
    if (placement.scale) child.setScale(*placement.scale);
    child.setPosition(placement.at);
    parent->addChild(node, placement.z);
    return node;
}

/// Window pixels to a design unit.
float scale();
platform::Size windowSize();

// Pictures.

hxGxSprite* makeSprite(const std::string& id);
/// A whole picture file, anchored at its centre.
platform::Sprite* makeFileSprite(const std::string& file);
hxGxSprite* addSprite(platform::Node* parent, const std::string& id, const Placement& placement = {});
/// An empty gauge that fills from the left.
platform::ProgressTimer* addBar(platform::Node* parent, const std::string& spriteId, const Placement& placement);
/// Draws the sprite, but not its children, in grey or in colour again.
void setGrey(platform::Sprite* sprite, bool grey = true);

// Text.

inline constexpr platform::Color3B kDisabledColor{178, 178, 178};
inline constexpr platform::TextOutline kBlackOutline{{0, 0, 0, 255}, 1};
inline constexpr platform::TextOutline kDarkOutline{{22, 22, 22, 255}, 1};
inline constexpr platform::TextOutline kGreyOutline{{44, 44, 44, 255}, 1};
inline constexpr platform::TextOutline kThickGreyOutline{{44, 44, 44, 255}, 2};

struct TextStyle {
    int size = 20;
    platform::Color3B color = platform::kWhite;
    platform::Size area{};  ///< An axis of 0 or less takes the text's own size.
    platform::HAlign align = platform::HAlign::Left;
    platform::VAlign vAlign = platform::VAlign::Top;
    platform::TextOutline outline{};
    bool ttf = true;  ///< The game's font rather than the system's.

    /// From design units to window pixels, for a label that no scaled parent carries.
    TextStyle scaled() const;
};

/// Every '|' is a line break.
platform::Label* makeLabel(const std::string& text, const TextStyle& style);
platform::Label* addLabel(platform::Node* parent, const std::string& text, const TextStyle& style,
                          const Placement& placement);

/// A picture of equal cells that hold consecutive characters.
struct DigitFont {
    const char* file;
    int cellWidth;
    int cellHeight;
    char firstCharacter;
};

platform::AtlasLabel* addDigits(platform::Node* parent, const std::string& text, const DigitFont& font,
                                const Placement& placement);

/// English runs longer than Korean, so some boxes use a smaller size for it.
bool isEnglish();

// Buttons. Each gets a menu of its own at the placement's z, so the parent's origin must be the window's.

hxMenuItemSprite* addButton(platform::Node* parent, platform::Node* image, int id, MenuCallback callback,
                            const Placement& placement);
/// Drawn grey while disabled.
hxMenuItemSprite* addButton(platform::Node* parent, const std::string& spriteId, int id, MenuCallback callback,
                            const Placement& placement);

// Sound.

inline constexpr char kSoundDing[] = "sound/snd_ding";
inline constexpr char kSoundClick[] = "sound/snd_menu_click";
inline constexpr char kSoundRefused[] = "sound/snd_menu_disable";
inline constexpr char kSoundItem[] = "sound/snd_eat_item";
inline constexpr char kSoundMoney[] = "sound/snd_eat_money";

void playSound(const std::string& id);

}  // namespace ui
