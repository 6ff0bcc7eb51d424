// The widgets that recur all over the interface. Each is a sprite in design units, with its label as a child, which the
// caller scales, places and adds.
#pragma once

#include <string>

#include "engine/sprites/gx_sprite.h"

class hxGameResourceData;

/// The caption of an action button. Kinds beyond these have none.
enum class UiButton {
    None = -1,
    Upgrade,
    Buy,
    ViewAd,
    LevelUp,
    GradeUp,
    Enhance,
    Sell,
    Start,
    InputNickname,
    Ranking,
};

/// The caption of a large button, numbered as the "button_normal_" texts.
enum class NormalButton {
    Ok = 0,
    Upgrade = 1,
    Cancel = 2,
    Equip = 3,
    Release = 11,
    Yes = 14,
    No = 15,
    ReceiveAll = 16,
    Receive = 17,
    LevelUp = 19,
    Start = 22,
};

/// The mark on whatever the player has not seen yet.
inline constexpr char kNewMarkSprite[] = "ui/ui_238";
/// The cost name of goods that are paid for by watching a video.
inline constexpr char kAdCostName[] = "ad";

hxGxSprite* makeUiButton(UiButton kind, bool disabled = false);
hxGxSprite* makeNormalButton(NormalButton kind, bool disabled = false);
/// A tab.
hxGxSprite* makeCommonSubmenu(const std::string& text, bool selected);
hxGxSprite* makeCommonTitle(const std::string& text);

/// Adds a row of stars to the node, centred on the x of `centre` and standing on its y.
void drawGradeStar(platform::Node* parent, int count, const CVector2<float>& centre, float scale);

/// A cost tag. Without a name it shows the first currency of `cost`, in red when the wallet falls short, and is null
/// when that is free. Any name but kAdCostName is the store's price text.
hxGxSprite* makeRequireAssetLayer(const hxGameResourceData& cost, const std::string& costName);

/// The font size at which the text fits a tab or a button of the bottom menu.
int getMenuBoxFontSize(const std::string& text);
