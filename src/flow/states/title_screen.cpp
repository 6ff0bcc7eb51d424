/*
 * Draws the loading picture, a notice and a line with the runners on it, and moves the runners by
 * clock time. The owner calls animate again and again, and wrapRunners to start the run over.
 * Positions are kept in m_runners and copied to the sprites by animate alone, so a wrap becomes
 * visible only at the next animate.
 */
#include "flow/states/title_screen.h"

#include <algorithm>
#include <array>

#include "engine/lib.h"
#include "engine/screen.h"
#include "engine/settings.h"
#include "engine/sprites/gx_sprite.h"
#include "engine/sprites/sprite_manager.h"
#include "engine/ui/widget_makers.h"

using namespace platform;

namespace {

constexpr Size kPictureSize{540, 960};
constexpr int kLineZ = 800;
constexpr float kLineY = 50;
constexpr int kNoticeZ = 1000;
constexpr int kNoticeFontSize = 22;
constexpr float kNoticeHeight = 60;
constexpr float kNoticeY = 7;

constexpr float kRunnerY = 7;
// In the line's own coordinates, like the lanes below, because the runners are its children.
constexpr float kOffScreenX = 740;
constexpr float kSpeedUpFactor = 3;

struct Lane {
    float startX;
    float restartX;
    float speed;
};
// The further back a runner starts, the faster it is, so the gaps close on the way. To reach 740
// the first needs 740 / 100 = 7.4 seconds, the last 1260 / 150 = 8.4, and the wrap waits for that
// one.
constexpr std::array<Lane, 3> kLanes{{{0, -10, 100}, {-120, -130, 110}, {-520, -530, 150}}};

hxGxSprite* makeSprite(const std::string& id) {
    return hxSpriteManager::getInstance()->makeGxsprite(id);
}

}  // namespace

bool hxTitleScreen::init() {
    addBackground();
    addNotice();
    addRunners();
    // Starts the clock. Left at 0, the first animate would count all the time since the clock's
    // zero and throw the runners far off the screen.
    m_lastAnimationMs = hxLib::getTimeMilliSec();
    return true;
}

void hxTitleScreen::addBackground() {
    hxGxSprite* picture = makeSprite("main/main_0");
    if (!picture) return;
    const Size window = getContentSize();
    // The largest factor wins, so the picture covers the window and the excess is cut off. A
    // window of 1080 by 2400 gives 2 and 2.5; at 2.5 the picture is 1350 wide and loses 135 at
    // each side.
    picture->setScale(
        std::max({window.width / kPictureSize.width, window.height / kPictureSize.height, g_defaultScale.x}));
    picture->setAnchorPoint(kAnchorBottom);
    picture->setPosition(window.width * 0.5f, 0);
    addChild(picture);
}

void hxTitleScreen::addNotice() {
    const float scale = g_defaultScale.x;
    Label* notice = makeTextLabel(settings().loadingNotice, {1, 1, 1, 1}, TEXTURE_FONT_NAME(true),
                                  getTextureFontSize(kNoticeFontSize), Vec2{kDesignWidth, kNoticeHeight} * scale,
                                  HAlign::Center, VAlign::Bottom, true);
    notice->setAnchorPoint(kAnchorBottomLeft);
    notice->setShadow(withAlpha(kBlack), {2, -2});
    notice->setPosition((getContentSize().width - kDesignWidth * scale) * 0.5f, kNoticeY * scale);
    addChild(notice, kNoticeZ);
}

void hxTitleScreen::addRunners() {
    hxGxSprite* line = makeSprite("main/loading_line");
    if (!line) return;
    const float width = getContentSize().width;
    line->setAnchorPoint(kAnchorCentre);
    line->setScale(std::max(width / kDesignWidth, g_defaultScale.x));
    line->setPosition(width * 0.5f, kLineY * g_defaultScale.x);
    addChild(line, kLineZ);

    const std::array<std::string, kLanes.size()> ids{"human_" + std::to_string(hxLib::nextRandom(7, 8)), "zombie_1",
                                                     "zombie_2"};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        hxGxSprite* sprite = makeSprite(ids[i]);
        if (!sprite) continue;
        sprite->setPosition(kLanes[i].startX, kRunnerY);
        line->addChild(sprite);
        m_runners.push_back({sprite, kLanes[i].startX, kRunnerY, kLanes[i].speed});
    }
}

void hxTitleScreen::animate() {
    const long long now = hxLib::getTimeMilliSec();
    // A calendar that is set back must not send the runners out of reach.
    const float seconds = static_cast<float>(std::max(now - std::exchange(m_lastAnimationMs, now), 0LL)) / 1000;
    for (hxLoadingNpcData& runner : m_runners) {
        runner.x += seconds * runner.speed;
        runner.sprite->setPosition(runner.x, runner.y);
    }
}

bool hxTitleScreen::wrapRunners() {
    // With no runners this finds none short of the mark, so the answer is true at once and a
    // caller that waits for a wrap is not held up.
    if (std::ranges::any_of(m_runners, [](const hxLoadingNpcData& runner) { return runner.x < kOffScreenX; }))
        return false;
    for (std::size_t i = 0; i < m_runners.size(); ++i) {
        m_runners[i].x = kLanes[i].restartX;
    }
    return true;
}

void hxTitleScreen::speedUp() {
    for (hxLoadingNpcData& runner : m_runners) {
        runner.sprite->setAnimationRatio(kSpeedUpFactor);
        // Meant to be called once: the speed is multiplied on every call, while the ratio above is
        // given the same value each time.
        runner.speed *= kSpeedUpFactor;
    }
}
