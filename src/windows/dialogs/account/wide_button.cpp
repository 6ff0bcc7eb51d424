/*
 * Builds a button face from a sprite and a caption, which is centred at full size unless it is
 * long, English and beside an icon.
 */
#include "windows/dialogs/account/wide_button.h"

#include "engine/code_points.h"
#include "engine/ui/layout.h"

using namespace platform;

namespace {

constexpr ui::TextStyle kCaption{
    .size = 22, .area = {233, 64}, .align = HAlign::Center, .vAlign = VAlign::Center, .outline = ui::kDarkOutline};
constexpr int kLongCaptionLength = 10;
constexpr int kLongCaptionSize = 18;
constexpr float kLongCaptionX = 66;
constexpr int kCaptionZ = 2;

}  // namespace

hxGxSprite* makeWideButton(const std::string& caption, bool hasIcon) {
    // Length is counted in code points, not bytes: ten beside an icon switch to size 18 at x 66,
    // nine stay at size 22.
    const bool isLong = hasIcon && ui::isEnglish() && countCodePoints(caption) >= kLongCaptionLength;
    ui::TextStyle style = kCaption;
    if (isLong) {
        style.size = kLongCaptionSize;
        style.align = HAlign::Left;
    }
    hxGxSprite* face = ui::makeSprite("ui/ui_86");
    ui::addLabel(face, caption, style, {.at = {isLong ? kLongCaptionX : 0, kCaption.area.height}, .z = kCaptionZ});
    return face;
}
