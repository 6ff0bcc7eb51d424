/*
 * Stacks rows of currency amounts downward from a top-right corner and lets the printed numbers
 * catch up with the wallet. Both factories end in initLayer, which keeps the starting amounts in
 * m_shownAmounts and adds a row for each currency in the mask. The wallet variant alone schedules
 * update, so a fixed bundle never moves. When a step is due, stepTowardWallet compares the shown
 * amounts with the save and redraws the labels that differ.
 */
#include "hud/displays/layer_game_resource.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/layout.h"
#include "engine/ui/number_display.h"
#include "hud/resource_icons.h"
#include "progress/save.h"

using namespace platform;

namespace {

constexpr Asset kRowOrder[] = {Asset::Soul, Asset::Intelligence, Asset::Heart, Asset::Gold};
constexpr Vec2 kCornerMargin{2, 1};
constexpr float kRowPitch = 46;

constexpr ui::TextStyle kAmountStyle{
    .size = 20, .area = {512, 22}, .align = HAlign::Right, .vAlign = VAlign::Center, .outline = ui::kDarkOutline};
constexpr ui::Placement kAmountInPlate{.at = {202, 19}, .anchor = kAnchorRight, .z = 2};
constexpr float kAmountWidth = 160;
constexpr float kCharacterWidth = 11;
constexpr std::size_t kCharactersThatFit = 14;

}  // namespace

hxLayerGameResource* hxLayerGameResource::make(int mask, const Vec2& corner, bool /*unused*/) {
    hxLayerGameResource* layer = make(mask, corner, hxSave::getInstance()->getAsset());
    layer->scheduleUpdate();
    return layer;
}

hxLayerGameResource* hxLayerGameResource::make(int mask, const Vec2& corner, const hxGameResourceData& fixedAmounts) {
    auto* layer = create<hxLayerGameResource>();
    layer->initLayer(mask, corner == kDefaultPos ? getDefaultPos() : corner, fixedAmounts);
    return layer;
}

Vec2 hxLayerGameResource::getDefaultPos() {
    const Size window = ui::windowSize();
    return Vec2{window.width, window.height} - kCornerMargin * ui::scale();
}

// The length counts the separators too. Up to 14 characters keep full size; 15 are taken as 165
// wide, so a width of 160 gives a scale of about 0.97, and 20 characters give about 0.73.
float hxLayerGameResource::getLabelScale(const std::string& text, float width) {
    if (text.size() <= kCharactersThatFit) return 1;
    return std::min(1.0f, width / (kCharacterWidth * static_cast<float>(text.size())));
}

void hxLayerGameResource::initLayer(int mask, const Vec2& corner, const hxGameResourceData& amounts) {
    m_shownAmounts = amounts;
    float rowOffset = 0;
    for (const Asset asset : kRowOrder) {
        if ((mask & getAssetBit(asset)) == 0) continue;
        addRow(asset, corner + Vec2{0, rowOffset});
        // The offset moves only after a row is added, so a currency outside the mask leaves no
        // gap. Truncating keeps offsets whole: at a scale of 1.25 the rows lie at 0, -57 and -114.
        rowOffset = std::trunc(rowOffset - kRowPitch * ui::scale());
    }
}

void hxLayerGameResource::addRow(Asset asset, Vec2 corner) {
    Sprite* plate = ui::makeFileSprite(getResourceSpriteIdByResourceType(asset) + ".png");
    ui::place(this, plate, {.at = corner, .anchor = kAnchorTopRight, .scale = ui::scale()});
    Label* label = ui::place(plate, makeLabelAsset(m_shownAmounts.getValue(asset)), kAmountInPlate);
    m_rows[static_cast<int>(asset)] = {corner, label};
}

Label* hxLayerGameResource::makeLabelAsset(long long value) {
    Label* label = ui::makeLabel("", kAmountStyle);
    showAmount(*label, value);
    return label;
}

void hxLayerGameResource::showAmount(Label& label, long long amount) {
    label.setText(number_fmt(amount, ','));
    label.setScale(getLabelScale(label.getText(), kAmountWidth));
}

void hxLayerGameResource::update(float dt) {
    if (isUpdateShowNumber(dt)) stepTowardWallet();
}

void hxLayerGameResource::stepTowardWallet() {
    for (const Asset asset : kRowOrder) {
        Label* label = m_rows[static_cast<int>(asset)].label;
        long long shown = m_shownAmounts.getValue(asset);
        const long long owned = hxSave::getInstance()->getAsset(asset);
        // A currency without a row has a null label here, because addRow never filled its entry.
        if (!label || shown == owned) continue;
        updateShowNumber(shown, owned);
        // The step was made on a local copy, so it has to be stored or the next one would start
        // from the old amount.
        m_shownAmounts.setValue(asset, shown);
        showAmount(*label, shown);
    }
}
