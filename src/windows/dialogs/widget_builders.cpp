/*
 * Builds the captioned plates, price tags and star rows that the dialogs share. The captioned
 * makers choose a font size and pass a sprite and style to makeCaptioned, while both kinds of
 * price tag end in makeCostTag. They return a sprite that the caller must still add, whereas
 * drawGradeStar adds its stars to the given node itself. No state is kept here: the language and
 * the wallet are read from the save at each call, so a widget keeps the look it was built with.
 */
#include "windows/dialogs/widget_builders.h"

#include <algorithm>
#include <span>

#include "data/string_manager.h"
#include "engine/code_points.h"
#include "engine/text_format.h"
#include "engine/ui/layout.h"
#include "engine/ui/number_display.h"
#include "hud/displays/layer_game_resource.h"
#include "hud/resource_icons.h"
#include "progress/language.h"
#include "progress/save.h"

using namespace platform;

namespace {

// Indexed by UiButton, so the order must follow that enum from Upgrade to Ranking.
constexpr const char* kUiButtonKeys[] = {
    "msg_upgrade", "msg_buy",  "msg_view_ad", "msg_levelup",        "msg_gradeup",
    "msg_enhance", "msg_sell", "msg_start",   "msg_input_nickname", "msg_ui_ranking",
};

// Font sizes by the length of the text, from 0; the last serves for all longer ones.
constexpr int kNormalButtonEnglishSizes[] = {40, 40, 40, 40, 40, 35, 31, 27};
constexpr int kNormalButtonKoreanSizes[] = {40, 40, 40, 36, 30};
constexpr int kMenuBoxEnglishSizes[] = {20, 20, 20, 20, 20, 20, 17, 15, 14, 12};
constexpr int kMenuBoxKoreanSizes[] = {30, 30, 30, 24, 20};
// Used for every language: up to three characters get 28, four get 20, and five or more get 18.
constexpr int kTabSizes[] = {28, 28, 28, 28, 20, 18};

// The gap between stars by their number, likewise. Long rows overlap.
constexpr int kStarGaps[] = {2, 2, 2, 2, -5, -7, -9, -11, -13};
constexpr int kStarWidth = 23;
// Each star lies one level above its left neighbour, which settles who covers whom when the gap is
// negative.
constexpr int kFirstStarZ = 100;

// The order is a priority: makeAmountTag shows the first of these that the cost contains.
constexpr Asset kCostAssets[] = {Asset::Gold, Asset::Intelligence, Asset::Heart, Asset::Soul, Asset::ConquestPoint};
constexpr Color3B kTooDearColor{255, 0, 0};
constexpr float kCostWidth = 160;

int clampedEntry(std::span<const int> table, int index) {
    // Keeps the index inside the table, so a length of 12 in a five-entry table reads entry 4. The
    // table must not be empty.
    return table[std::clamp(index, 0, static_cast<int>(table.size()) - 1)];
}

// Lengths count code points, not bytes, because a Korean syllable takes three bytes in UTF-8. An
// English caption of seven characters on a normal button gets 27, a Korean one of three gets 36.
int fontSizeFor(const std::string& text, std::span<const int> english, std::span<const int> korean) {
    switch (hxSave::getInstance()->getLanguage()) {
        case kLanguageEnglish: return clampedEntry(english, countCodePoints(text));
        case kLanguageKorean: return clampedEntry(korean, countCodePoints(text));
        // Other languages get the largest Korean size, whatever the length of the text.
        default: return korean.front();
    }
}

/// A plate with the caption centred in the style's area, which starts at the plate's lower-left corner.
hxGxSprite* makeCaptioned(const std::string& spriteId, const std::string& caption, ui::TextStyle style) {
    // The style is a copy, so its alignment can be overridden here without touching the caller's.
    style.align = HAlign::Center;
    style.vAlign = VAlign::Center;
    hxGxSprite* plate = ui::makeSprite(spriteId);
    ui::addLabel(plate, caption, style, {.anchor = kAnchorBottomLeft});
    return plate;
}

hxGxSprite* makeButton(const std::string& spriteId, const std::string& caption, ui::TextStyle style, bool disabled) {
    // Must come before makeCaptioned, which builds the label from this colour.
    if (disabled) style.color = ui::kDisabledColor;
    hxGxSprite* button = makeCaptioned(spriteId, caption, style);
    if (disabled) ui::setGrey(button);
    return button;
}

/// A plate with the price ending at `right`.
hxGxSprite* makeCostTag(Asset asset, const std::string& price, ui::TextStyle style, float right, float scale) {
    style.align = HAlign::Right;
    style.vAlign = VAlign::Center;
    style.outline = ui::kDarkOutline;
    hxGxSprite* plate = ui::makeSprite(getResourceSpriteIdByResourceType(asset));
    // Anchored at its right edge, so a longer price grows to the left and still ends at `right`.
    ui::addLabel(plate, price, style, {.at = {right, 19}, .anchor = kAnchorRight, .scale = scale, .z = 1});
    return plate;
}

hxGxSprite* makeAmountTag(const hxGameResourceData& cost) {
    const auto* asset = std::ranges::find_if(kCostAssets, [&cost](Asset slot) { return cost.getValue(slot) != 0; });
    // All five amounts are zero, so there is no tag and the caller has to expect null.
    if (asset == std::end(kCostAssets)) return nullptr;

    const std::string amount = number_fmt(cost.getValue(*asset), ',');
    // The wallet is asked about the whole cost, not just the currency on show.
    const Color3B color = hxSave::getInstance()->isCanUseAsset(cost) ? kWhite : kTooDearColor;
    // Shrunk as the resource bar shrinks its numbers.
    const float scale = hxLayerGameResource::getLabelScale(amount, kCostWidth);
    return makeCostTag(*asset, amount, {.size = 20, .color = color, .area = {512, 22}}, 202, scale);
}

}  // namespace

hxGxSprite* makeUiButton(UiButton kind, bool disabled) {
    // UiButton::None is -1 and becomes a huge unsigned value, so the one bound check below catches
    // it as well as kinds past the end. Both get an empty caption.
    const auto index = static_cast<std::size_t>(kind);
    const std::string caption = index < std::size(kUiButtonKeys) ? getText(kUiButtonKeys[index]) : "";
    return makeButton("ui/ui_86", caption,
                      {.size = 24, .color = {255, 246, 119}, .area = {233, 64}, .outline = ui::kThickGreyOutline},
                      disabled);
}

hxGxSprite* makeNormalButton(NormalButton kind, bool disabled) {
    // The enumerator's number is part of the text key: ReceiveAll reads "button_normal_16".
    // Renumbering the enum would change the captions.
    const std::string& caption = getText(formatText("button_normal_%d", kind));
    const int size = fontSizeFor(caption, kNormalButtonEnglishSizes, kNormalButtonKoreanSizes);
    return makeButton("ui/normal_button", caption,
                      {.size = size, .color = {255, 88, 12}, .area = {141, 123}, .outline = {{66, 52, 2, 255}, 2}},
                      disabled);
}

hxGxSprite* makeCommonSubmenu(const std::string& text, bool selected) {
    return makeCaptioned(selected ? "ui/sub_menu_sel" : "ui/sub_menu_normal", text,
                         {.size = clampedEntry(kTabSizes, countCodePoints(text)),
                          .color = selected ? kWhite : ui::kDisabledColor,
                          .area = {109, 84}});
}

hxGxSprite* makeCommonTitle(const std::string& text) {
    return makeCaptioned("ui/common_title_bg", text, {.size = 18, .area = {150, 28}});
}

void drawGradeStar(Node* parent, int count, const CVector2<float>& centre, float scale) {
    const int gap = clampedEntry(kStarGaps, count);
    // There is one gap fewer than there are stars. Five stars at scale 1 take 5 * 23 + 4 * -7 = 87
    // units, so the first starts 43.5 left of the centre and the others follow in steps of 16. A
    // count of zero draws nothing.
    const float rowWidth = static_cast<float>(count * kStarWidth + (count - 1) * gap) * scale;
    for (int i = 0; i < count; ++i) {
        const float x = centre.x - rowWidth * 0.5f + static_cast<float>((kStarWidth + gap) * i) * scale;
        ui::addSprite(parent, "ui/star",
                      {.at = {x, centre.y}, .anchor = kAnchorBottomLeft, .scale = scale, .z = kFirstStarZ + i});
    }
}

hxGxSprite* makeRequireAssetLayer(const hxGameResourceData& cost, const std::string& costName) {
    // An empty name means a price in the game's own currencies; for any other name `cost` is
    // ignored.
    if (costName.empty()) return makeAmountTag(cost);
    if (costName == kAdCostName) return ui::makeSprite("ui/ui_417");
    // The system font has the sign of every currency.
    return makeCostTag(kStoreMoney, costName, {.size = 20, .area = {152, 26}, .ttf = false}, 205, 1);
}

int getMenuBoxFontSize(const std::string& text) {
    return fontSizeFor(text, kMenuBoxEnglishSizes, kMenuBoxKoreanSizes);
}
