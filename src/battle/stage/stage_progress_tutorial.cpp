// The cues of the first stage's tutorial: which lesson comes when, and the hands that point the way.
#include <algorithm>
#include <utility>

#include "battle/map/game_map.h"
#include "battle/stage/stage_progress.h"
#include "engine/engine_root.h"
#include "engine/screen.h"
#include "engine/sprites/sprite_manager.h"
#include "flow/game.h"
#include "flow/tutorial.h"
#include "hud/game_ui_bottom.h"
#include "hud/game_ui_top.h"
#include "hud/z_order.h"
#include "progress/save.h"
#include "windows/manage/window_manage_common.h"

using namespace platform;

namespace {

constexpr int kTutorialStage = 1;
// In the order in which they are given.
constexpr long long kFirstLessons[] = {TutorialBit::Welcome, TutorialBit::TapTheField, TutorialBit::Upgrades,
                                       TutorialBit::Population, TutorialBit::OffYouGo};

// Seconds.
constexpr float kWelcomeHoldTime = 15;
constexpr float kTapLessonTime = 6;
constexpr float kTapMarkerInterval = 0.5f;
// Past the interval, so that the first marker comes with the next frame.
constexpr float kTapMarkerHeadStart = 1.0f;

constexpr float kTapMarkerScale = 2;
constexpr int kTapMarkerZ = 300'000'099;
constexpr int kFieldHandZ = 300'000'100;

// In design points: from the upper-left corner of the page, and of the window.
constexpr Vec2 kFirstUpgradeInset{57, 60};
constexpr Vec2 kPopulationGaugeInset{235, 33};
constexpr double kTopBarScale = 0.85;

hxGameMap* getMap() {
    return hxGame::getInstance()->getCurrentGameMap();
}

// Half way across the map and one tile above the field line.
Vec2 getFieldCentre() {
    const int x = getMap()->getMapData().pixelWidth / 2;
    return {static_cast<float>(x), getFieldPosInMap() + DEFAULT_TILE_WIDTH};
}

Vec2 getFirstUpgradePos() {
    const Vec2 inset = kFirstUpgradeInset * g_defaultScale.x;
    // The inset runs down from the top while y runs up, hence the subtraction. At scale 1, with a
    // view 400 high over a menu of 100, the point is 57, 440.
    return {inset.x, g_scrollViewSize.height - inset.y + g_bottomMenuHeight};
}

Vec2 getPopulationGaugePos() {
    const Vec2 inset = kPopulationGaugeInset * g_defaultScale.x;
    const float top = hxEngineRoot::getInstance()->getWindowSize().y;
    // The bar's scale applies on top of the default one: at scale 1 in a window 720 high, the
    // point is 199.75, 691.95.
    return {static_cast<float>(inset.x * kTopBarScale), static_cast<float>(top - inset.y * kTopBarScale)};
}

void showTapMarker() {
    hxGxSprite* marker = hxSpriteManager::getInstance()->makeGxsprite("effect_72");
    if (!marker) return;
    // The marker goes away by itself, so unlike the hands it is not kept in m_tutorialSprites.
    marker->setSelfRemoveWhenEndAnimation(true);
    marker->setScale(kTapMarkerScale);
    marker->setPosition(getFieldCentre());
    getMap()->addChild(marker, kTapMarkerZ);
}

long long findNextLesson() {
    const hxSave* save = hxSave::getInstance();
    // After exactly one conquest the first lessons are passed over, even those never completed.
    if (save->getGameProgressData().conquerCount == 1) {
        return save->isCompleteTutorial(TutorialBit::AfterConquest) ? TutorialBit::None : TutorialBit::AfterConquest;
    }
    for (const long long lesson : kFirstLessons) {
        // Since the first open lesson is returned, one that has to wait also holds back those
        // after it.
        if (!save->isCompleteTutorial(lesson)) return lesson;
    }
    return TutorialBit::None;
}

}  // namespace

void hxStageProgress::checkAndShowTutorial(float dt) {
    // Nothing is cued once the stage has ended, so no lesson can hold up the countdown to the
    // result.
    if (m_ended || m_stage.index != kTutorialStage) return;
    const long long showing = hxTutorial::getInstance()->getCurrentTutorial();
    // While a lesson is on show, no other is started.
    if (showing != TutorialBit::None) {
        accompanyTutorial(showing, dt);
    } else if (!m_stage.isDungeon) {
        showNextTutorial();
    }
}

void hxStageProgress::accompanyTutorial(long long bit, float dt) {
    // The battle opens behind the welcome, but waits for a slow reader.
    if (bit == TutorialBit::Welcome && m_elapsed >= kWelcomeHoldTime) setTutorialMode(true);
    if (bit != TutorialBit::TapTheField) return;

    m_tutorialTimer += dt;
    if (m_tutorialTimer < kTapMarkerInterval) return;
    // Set to zero rather than reduced by the interval: after the head start of 1.0, a subtraction
    // would leave at least 0.5 and bring a second marker in the very next frame.
    m_tutorialTimer = 0;
    showTapMarker();
}

void hxStageProgress::showNextTutorial() {
    const long long lesson = findNextLesson();
    // The tap lesson comes only after 6 seconds of play. Until then the stage runs on and this is
    // asked again each frame.
    if (lesson == TutorialBit::None || (lesson == TutorialBit::TapTheField && m_elapsed < kTapLessonTime)) return;

    const bool queued = hxTutorial::getInstance()->showTutorial(g_gameUiBottom.get(), lesson, this, false, true);
    // One of the first lessons that could not be queued leaves the stage running, and the next
    // update tries again.
    if (!queued && lesson != TutorialBit::AfterConquest) return;
    // The welcome does not hold the stage at once. The stage's time has to go on for
    // accompanyTutorial to reach its limit of 15 seconds.
    if (lesson != TutorialBit::Welcome) setTutorialMode(true);

    switch (lesson) {
        case TutorialBit::TapTheField:
            showHandPointer(getMap(), getFieldCentre(), 1, kFieldHandZ);
            // The head start already exceeds the interval, so accompanyTutorial shows a marker on
            // its first call.
            m_tutorialTimer = kTapMarkerHeadStart;
            break;
        case TutorialBit::Upgrades:
            showHandPointer(g_gameUiBottom.get(), getFirstUpgradePos(), g_defaultScale.x, kDialogZ);
            break;
        case TutorialBit::Population:
            showHandPointer(g_gameUiTop.get(), getPopulationGaugePos(), g_defaultScale.x, kDialogZ);
            break;
        default: break;
    }
}

void hxStageProgress::showHandPointer(Node* parent, const CVector2<float>& pos, float scale, int zOrder) {
    hxGxSprite* hand = hxSpriteManager::getInstance()->makeGxsprite("hand_pointer");
    // The parent may be a bar that is not there, in which case the lesson goes without a hand.
    if (!hand || !parent) return;
    hand->setScale(scale);
    hand->setPosition(pos);
    parent->addChild(hand, zOrder);
    // Held weakly, since the parent owns the hand and may go before the lesson ends.
    m_tutorialSprites.emplace_back(hand);
}

void hxStageProgress::endTutorial(long long bit) {
    // The list is emptied before the hands are taken down, so each is handled once and the next
    // lesson starts with none.
    for (const Weak<Node>& sprite : std::exchange(m_tutorialSprites, {})) {
        if (sprite) sprite->removeFromParent();
    }
    // The hands go whatever lesson has ended, but only a lesson that this stage cues releases its
    // hold.
    if (bit == TutorialBit::AfterConquest || std::ranges::count(kFirstLessons, bit) > 0) setTutorialMode(false);
}
