/*
 * Walks a figure slowly down the screen and pays one random reward if it is tapped on the way.
 * initGiftBox has to run before any update, since it creates the figure and puts the state to
 * Walking. Reaching the field line or being tapped leads to Dying, and the end of the death
 * animation to Dead, which the parent can poll. Rewards are booked in the save before the popup
 * shows them.
 */
#include "hud/displays/random_gift_box_in_menu.h"

#include <optional>

#include "data/item_data_manager.h"
#include "engine/lib.h"
#include "engine/string_helper.h"
#include "engine/ui/layout.h"
#include "hud/layer_show_get_bonus.h"
#include "hud/play_layout.h"
#include "online/analytics.h"
#include "platform/base/numeric.h"
#include "progress/save.h"
#include "progress/shop/shop_item.h"

using namespace platform;

namespace {

// In design units and real seconds. The way down takes about half an hour.
constexpr int kMinStartX = 50;
constexpr int kMaxStartX = 60;
constexpr float kStartDrop = 169;
constexpr double kSinkSpeed = 0.11;
constexpr int kMinSpeedPercent = 90;
constexpr int kMaxSpeedPercent = 110;

// Each chance, in percent, applies when those before it have missed.
constexpr int kHeartChance = 10;
constexpr int kIntelligenceChance = 10;
constexpr int kSoulChance = 50;

constexpr int kSecondHeartChance = 20;
constexpr int kMinIntelligence = 10;
constexpr int kMaxIntelligence = 15;
constexpr int kMinSoulPercent = 100;
constexpr int kMaxSoulPercent = 120;
// The chance of going on from grade 1 to 2, from 2 to 3 and from 3 to 4.
constexpr int kNextGradeChances[] = {50, 20, 20};

constexpr float kRewardSeconds = 1.5f;
constexpr long long kMsPerMinute = 60'000;

hxBonusData grantAsset(Asset asset, long long amount) {
    hxSave::getInstance()->addAsset(asset, amount);
    return hxBonusData::makeAsset(asset, amount);
}

// The percentage is a whole number, so the product is in hundredths: a base of 250 and a roll of
// 110 give 27500, hence 275 souls. Saturation keeps a huge base from wrapping round to a negative
// amount.
long long rollSouls() {
    const long long hundredths =
        saturatingMultiply(getBaseBuySoulSize(), hxLib::nextRandom(kMinSoulPercent, kMaxSoulPercent));
    return truncateTo(static_cast<float>(hundredths) * 0.01f);
}

// Climbs until the first miss. Grade 1 comes out in 50% of rolls, grade 2 in 40% (0.5 x 0.8),
// grade 3 in 8% and grade 4 in 2%.
int rollItemGrade() {
    int grade = 1;
    for (const int chance : kNextGradeChances) {
        if (!hxLib::isMatchProbability(chance)) break;
        ++grade;
    }
    return grade;
}

std::optional<hxBonusData> grantItem() {
    const int grade = rollItemGrade();
    const int item = hxItemDataManager::getInstance()->getRandomItem(grade, EquipType::Any);
    hxGameProgressData& progress = playerRecord();
    // A negative item means that none was found. In that case, or when the inventory does not take
    // the item, the caller gets nothing to show.
    if (item < 0 || !progress.addItemToInventory(item, grade, /*level=*/1, /*markNew=*/true)) return std::nullopt;
    return hxBonusData::makeItem(item, grade);
}

// Taken over all taps, the chain gives hearts 10%, intelligence 9% (10% of the remaining 90),
// souls 40.5% (half of the remaining 81) and an attempt at an item the other 40.5%.
std::optional<hxBonusData> grantRandomReward() {
    if (hxLib::isMatchProbability(kHeartChance)) {
        return grantAsset(Asset::Heart, hxLib::isMatchProbability(kSecondHeartChance) ? 2 : 1);
    }
    if (hxLib::isMatchProbability(kIntelligenceChance)) {
        return grantAsset(Asset::Intelligence, hxLib::nextRandom(kMinIntelligence, kMaxIntelligence));
    }
    if (hxLib::isMatchProbability(kSoulChance)) return grantAsset(Asset::Soul, rollSouls());
    return grantItem();
}

}  // namespace

void hxRandomGiftBoxInMenu::initGiftBox() {
    const float s = ui::scale();
    setAnchorPoint(kAnchorBottomLeft);
    m_figure = ui::makeSprite("zombie_15");
    m_figure->setSpriteState("wait");
    ui::place(this, m_figure, {.scale = s});

    m_figurePosition = {static_cast<float>(hxLib::nextRandom(kMinStartX, kMaxStartX)) * s,
                        ui::windowSize().height - kStartDrop * s};
    // Negative because y grows upward. At a scale of 1 the speed lies around 0.11 pixels per
    // second, so 200 pixels take roughly 1800 seconds.
    m_velocity.y = static_cast<float>(s * -kSinkSpeed * hxLib::nextRandom(kMinSpeedPercent, kMaxSpeedPercent) * 0.01);
    m_state = State::Walking;
    m_listener = addListener({.onTouchBegan = [this](const Touch& touch) { return onTouchBegan(touch); }});
    m_spawnTimeMs = hxLib::getTimeMilliSec();

    // A step of zero length moves nothing but puts the figure at its start position before the
    // first frame. It works only because the state is already Walking.
    update(0);
    scheduleUpdate();
}

void hxRandomGiftBoxInMenu::updateMoveBox(float dt) {
    // The carrier is not hurried by a speed-up.
    const float timeScale = Director::get().scheduler().getTimeScale();
    // At double speed the animation runs at ratio 0.5 and the walk gets half of dt, which cancels
    // the speed-up for both.
    m_figure->setAnimationRatio(1 / timeScale);

    if (m_state == State::Walking) {
        walk(dt / timeScale);
    } else if (m_state == State::Dying && m_figure->isEndAnimation()) {
        m_state = State::Dead;
    }
}

void hxRandomGiftBoxInMenu::walk(float realSeconds) {
    m_figurePosition += m_velocity * realSeconds;
    if (m_figurePosition.y <= getFieldLineY()) {
        // Clamped so that a long frame cannot carry the figure below the line where it dies.
        m_figurePosition.y = getFieldLineY();
        die();
    }
    m_figure->setPosition(m_figurePosition);
}

void hxRandomGiftBoxInMenu::die() {
    m_state = State::Dying;
    m_figure->setSpriteState("death");
}

bool hxRandomGiftBoxInMenu::onTouchBegan(const Touch& touch) {
    const hxRect<float> body = m_figure->getCollisionRect(m_figurePosition, ui::scale());
    const Vec2 at = touch.location;
    const bool isHit = at.x >= body.x1 && at.x <= body.x2 && at.y >= body.y1 && at.y <= body.y2;
    // Requiring Walking makes the reward a single one: the first hit changes the state, so further
    // taps during the death animation pay nothing.
    if (isHit && m_state == State::Walking) {
        getRandomGift();
        m_listener->swallow = true;
    }
    return true;
}

void hxRandomGiftBoxInMenu::getRandomGift() {
    reportTap();
    // The figure dies whether or not a reward comes out. If granting an item fails, neither a save
    // is requested nor a popup opened.
    die();
    if (const std::optional<hxBonusData> reward = grantRandomReward()) {
        hxSave::getInstance()->reserveSaveGame();
        showRewards({*reward}, kRewardSeconds);
    }
}

void hxRandomGiftBoxInMenu::reportTap() const {
    // Integer division counts completed minutes only, so a tap after 119 seconds reports 1.
    const long long minutes = (hxLib::getTimeMilliSec() - m_spawnTimeMs) / kMsPerMinute;
    analyticsTrackEvent("click_random_gift", "min", hxStringHelper::toString(minutes), 0);
}
