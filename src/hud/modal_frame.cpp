/*
 * Centres the shared frame and darkens what lies behind it.
 */
#include "hud/modal_frame.h"

#include "engine/ui/layout.h"

using namespace platform;

namespace {

constexpr float kFrameHeight = 487;
constexpr std::uint8_t kBackdropOpacity = 198;

}  // namespace

Vec2 getFrameCorner(float scaledWidth) {
    const Size window = ui::windowSize();
    // Y grows upward: at scale 1, a window 887 high puts the top edge at 887 - 200 = 687.
    return {(window.width - scaledWidth) * 0.5f, window.height - (window.height - kFrameHeight * ui::scale()) * 0.5f};
}

void dimBackdrop(Node& layer) {
    layer.setColor(kBlack);
    layer.setOpacity(kBackdropOpacity);
}
