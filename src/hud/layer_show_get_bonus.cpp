/*
 * Lays out up to nine rewards in rows of three, each an icon over a glow, and closes on a timer or
 * a tap. showRewards finds a parent, attaches the layer and calls initShow, which places the
 * rewards, picks one sound for the whole list and starts the updates. getBonusSprite also serves
 * callers that want an icon without the display.
 */
#include "hud/layer_show_get_bonus.h"

#include <algorithm>
#include <array>

#include "data/item_display.h"
#include "engine/string_helper.h"
#include "engine/ui/layout.h"
#include "hud/reward_glow.h"
#include "platform/scene/director.h"
#include "platform/scene/scene.h"
#include "platform/text/atlas_label.h"

using namespace platform;

namespace {

constexpr int kGlowZ = 10;
constexpr int kIconZ = 100;
constexpr float kMinSecondsBeforeTap = 0.5f;

// A row fills from the middle outward, and rows stack upward.
constexpr std::array<float, 3> kColumnOffsets = {0, -200, 200};
constexpr int kColumnCount = kColumnOffsets.size();
constexpr int kMaxRewards = 9;
constexpr float kRowPitch = 208;
// The block of rows is centred, lifted a little: the last row's pitch counts without its gap.
constexpr float kRowGap = 8;
constexpr float kFullBlockHeight = 408;

// By currency.
constexpr std::array<const char*, 4> kPlateSprites = {"ui/ui_231", "ui/ui_232", "ui/ui_233", "ui/ui_234"};
constexpr Vec2 kPlatePosition{13, 136};
constexpr ui::DigitFont kAmountFont{"ui/ui_79.png", 18, 26, '0'};
constexpr Vec2 kAmountInPlate{72, 26};
// About 6.67, so six digits keep full size, seven shrink to about 0.95 and ten to about 0.67.
constexpr float kDigitsThatFit = 20.0f / 3;

// Relies on the currencies being contiguous in the enum, from Gold to Soul.
bool isCurrency(const hxBonusData& reward) {
    return reward.type >= BonusType::Gold && reward.type <= BonusType::Soul;
}

Vec2 getRewardPosition(int index, int count) {
    const float s = ui::scale();
    const Size window = ui::windowSize();
    // Whole rows: the block of a short list is as high as its rows below the first.
    const int rowsBelowFirst = (count - 1) / kColumnCount;
    const int row = index / kColumnCount;
    // Four rewards give one further row and a height of 208 - 8 = 200. The fixed height for nine
    // equals what the formula would give: 208 * 2 - 8 = 408.
    const float blockHeight =
        count < kMaxRewards ? kRowPitch * static_cast<float>(rowsBelowFirst) - kRowGap : kFullBlockHeight;
    // With four rewards, index 3 falls in row 1, column 0: centred, 208 scaled units above the
    // first row.
    return {window.width / 2 + kColumnOffsets[index % kColumnCount] * s,
            (window.height - blockHeight * s) / 2 + kRowPitch * s * static_cast<float>(row)};
}

}  // namespace

void hxLayerShowGetBonus::initShow(const std::vector<hxBonusData>& rewards, float seconds) {
    m_remainingSeconds = seconds;
    swallowAllTouches()->onTouchEnded = [this](const Touch&) { onTouchEnded(); };

    const int count = std::min(static_cast<int>(rewards.size()), kMaxRewards);
    for (int i = 0; i < count; ++i) {
        addReward(rewards[i], i, getRewardPosition(i, count));
    }
    // Only the rewards shown are judged. One item among them is enough for the item sound, while
    // an empty list counts as all currency.
    const bool isAllCurrency = std::all_of(rewards.begin(), rewards.begin() + count, isCurrency);
    ui::playSound(isAllCurrency ? ui::kSoundMoney : ui::kSoundItem);
    scheduleUpdate();
}

void hxLayerShowGetBonus::addReward(const hxBonusData& reward, int index, Vec2 position) {
    // With at most nine rewards the glows end at z 18, below the first icon at 100, so no glow
    // covers a neighbour's icon. A reward without an icon still gets its glow.
    addRewardGlow(*this, position, kGlowZ + index);
    if (hxGxSprite* icon = getBonusSprite(reward)) {
        ui::place(this, icon, {.at = position, .anchor = kAnchorCentre, .scale = ui::scale(), .z = kIconZ + index});
    }
}

void hxLayerShowGetBonus::update(float dt) {
    m_elapsedSeconds += dt;
    m_remainingSeconds -= dt;
    // The timeout ignores the minimum time before a tap: a duration of zero or less closes the
    // display at its first update.
    if (m_remainingSeconds <= 0) endAnimation();
}

void hxLayerShowGetBonus::onTouchEnded() {
    // An earlier tap is swallowed without closing, so a tap meant for the previous screen doesn't
    // skip the rewards.
    if (m_elapsedSeconds >= kMinSecondsBeforeTap) endAnimation();
}

void showRewards(const std::vector<hxBonusData>& rewards, float seconds, Node* parent, int zOrder) {
    if (!parent) parent = Director::get().getRunningScene();
    if (!parent) return;
    auto* display = create<hxLayerShowGetBonus>();
    parent->addChild(display, zOrder);
    display->initShow(rewards, seconds);
}

hxGxSprite* getBonusSprite(const hxBonusData& reward) {
    // Items return before the amount check, which applies to currencies alone.
    if (reward.type == BonusType::Item) {
        return makeItemDataIcon(static_cast<int>(reward.value), static_cast<int>(reward.grade), 1);
    }
    if (!isCurrency(reward) || reward.value < 0) return nullptr;

    // The type is used directly as the index, so the currencies must have the values 0 to 3, in
    // the order of the plates.
    hxGxSprite* plate = ui::makeSprite(kPlateSprites[static_cast<int>(reward.type)]);
    plate->setAnchorPoint(kAnchorTopLeft);
    plate->setPosition(kPlatePosition);
    const std::string amount = hxStringHelper::toString(reward.value);
    const float fit = std::min(1.0f, kDigitsThatFit / static_cast<float>(amount.size()));
    ui::addDigits(plate, amount, kAmountFont, {.at = kAmountInPlate, .anchor = kAnchorCentre, .scale = fit});
    return plate;
}
