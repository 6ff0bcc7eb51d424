/*
 * Draws a price tag: a plate chosen by currency, with digits or a store text on it.
 * initPriceSprite sets the kind and the plate, and has to run before a price is set, as the
 * setPrice that takes a kind does. The labels are children of the plate, and a new price replaces
 * them rather than editing them.
 */
#include "hud/price_info_layer.h"

#include <cmath>
#include <utility>

#include "engine/ui/layout.h"
#include "platform/base/numeric.h"
#include "platform/text/atlas_label.h"
#include "progress/save.h"

using namespace platform;

namespace {

constexpr ui::DigitFont kAffordableDigits{"ui/ui_422.png", 18, 20, '/'};
constexpr ui::DigitFont kTooDearDigits{"ui/ui_423.png", 18, 20, '/'};
constexpr Vec2 kPricePosition{175, 16};
constexpr double kDigitsThatFit = 7.444444444444445;

constexpr ui::TextStyle kStorePriceStyle{
    .size = 21, .area = {141, 24}, .align = HAlign::Right, .vAlign = VAlign::Center, .ttf = false};

std::string iconIdOf(Asset kind) {
    // The check is needed because the lookup answers unknown kinds with a fallback plate. Soul is
    // in that table too, yet gets no plate here.
    const bool hasIcon =
        kind == Asset::Gold || kind == Asset::Intelligence || kind == Asset::Heart || kind == kStoreMoney;
    return hasIcon ? getShopResourceSpriteIdByResourceType(kind) : "";
}

AtlasLabel* addPrice(Node* icon, int price, const ui::DigitFont& font) {
    const std::string text = std::to_string(price);
    // Up to 7 characters keep their full size; 10 are shrunk to about 0.74 so that they take no
    // more room.
    const auto scale = static_cast<float>(std::min(1.0, kDigitsThatFit / static_cast<double>(text.size())));
    return ui::addDigits(icon, text, font, {.at = kPricePosition, .anchor = kAnchorLeft, .scale = scale});
}

}  // namespace

hxPriceInfoLayer* hxPriceInfoLayer::make(Asset kind, int price) {
    auto* tag = create<hxPriceInfoLayer>();
    tag->setAnchorPoint(kAnchorBottomLeft);
    tag->setPrice(static_cast<float>(price), kind);
    return tag;
}

void hxPriceInfoLayer::initPriceSprite(Asset kind) {
    m_kind = kind;
    const std::string iconId = iconIdOf(kind);
    // The same plate is kept together with its labels. A new tag of a kind without a plate also
    // ends here, as both ids are empty.
    if (iconId == m_iconId) return;

    m_iconId = iconId;
    // Labels go before the plate that carries them, so that no pointer to a removed child is left
    // behind.
    removeLabels();
    if (m_icon) std::exchange(m_icon, nullptr)->removeFromParent();
    if (!iconId.empty()) {
        m_icon = ui::addSprite(this, iconId, {.anchor = kAnchorBottomLeft});
        m_priceLabel = addPrice(m_icon, 0, kAffordableDigits);
    }
    updateLayerContentSize();
}

void hxPriceInfoLayer::setPrice(float price) {
    removeLabels();
    // For kStoreMoney the number passed in is not shown: the digits read 0 until the text form
    // replaces them.
    if (m_icon && m_kind == kStoreMoney) {
        m_priceLabel = addPrice(m_icon, 0, kAffordableDigits);
    } else if (m_icon) {
        // A price equal to what the player owns is still affordable.
        const bool tooDear = price > static_cast<float>(hxSave::getInstance()->getAsset(m_kind));
        m_priceLabel = addPrice(m_icon, truncateTo<int>(price), tooDear ? kTooDearDigits : kAffordableDigits);
    }
    updateLayerContentSize();
}

void hxPriceInfoLayer::setPrice(float price, Asset kind) {
    initPriceSprite(kind);
    setPrice(price);
}

void hxPriceInfoLayer::setPrice(const std::string& text) {
    removeLabels();
    if (m_kind != kStoreMoney) return;
    // The plate exists here, since initPriceSprite makes one whenever it sets this kind. The text
    // ends at the x where digits would start.
    m_textLabel = ui::addLabel(m_icon, text, kStorePriceStyle, {.at = kPricePosition, .anchor = kAnchorRight});
}

void hxPriceInfoLayer::setPricePos(const CVector2<float>& position) {
    // Moves only the digits, within the plate, and lasts until the next price makes a new label.
    if (m_priceLabel) m_priceLabel->setPosition(position);
}

void hxPriceInfoLayer::updateLayerContentSize() {
    const Size icon = m_icon ? m_icon->getContentSize() : Size{};
    const float priceWidth = m_priceLabel ? m_priceLabel->getContentSize().width : 0;
    // Fractions are dropped twice: a plate 140.6 wide with digits 36.5 wide gives 140 + 36.5, cut
    // to 176.
    setContentSize({std::trunc(std::trunc(icon.width) + priceWidth), std::trunc(icon.height)});
}

void hxPriceInfoLayer::removeLabels() {
    if (m_priceLabel) std::exchange(m_priceLabel, nullptr)->removeFromParent();
    if (m_textLabel) std::exchange(m_textLabel, nullptr)->removeFromParent();
}
