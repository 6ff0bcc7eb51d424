/*
 * Opens a message box when a delay runs out and acts on its answer. addRoboTest hangs a node under
 * the parent, initAction arms its timer, update opens the box, and clickPopupWindow starts a new
 * node, restarts the game or simply ends. A node serves one box and then removes itself, so a
 * chain is a row of nodes.
 */
#include "flow/dev/action_for_robo_test.h"

#include "engine/engine_root.h"
#include "engine/lib.h"
#include "engine/logger.h"
#include "flow/restart.h"
#include "platform/scene/director.h"
#include "platform/scene/scene.h"

long long g_startRoboTestTime = hxLib::getTimeMilliSec();

namespace {

constexpr long long kChainMs = 120'000;
constexpr float kSecondsBetweenBoxes = 0.1f;

int g_roboTestCount = 0;

}  // namespace

void addRoboTest(platform::Node* parent, const std::string& name, float delay) {
    auto* test = platform::create<hxActionForRoboTest>();
    parent->addChild(test);
    test->initAction(hxActionForRoboTest::Mode::Chain, delay, name);
}

void hxActionForRoboTest::initAction(Mode mode, float delay, const std::string& name) {
    m_timer = delay;
    m_mode = mode;
    m_name = name;
    hxLogger::log(LogLevel::Debug, "hxActionForRoboTest::initAction:" + name);
    ++g_roboTestCount;
    // With a delay of 0 the box opens within this very call, while a delay of 0.1 waits for the
    // scheduled updates to use it up.
    update(0);
    scheduleUpdate();
}

void hxActionForRoboTest::update(float dt) {
    if (m_timer < 0 || m_mode > Mode::Restart) return;
    m_timer -= dt;
    if (m_timer > 0) return;

    hxLogger::log(LogLevel::Debug, "hxActionForRoboTest make popup:" + m_name);
    m_box =
        hxEngineRoot::getInstance()->addMessageBox("TEST", m_name + ":" + std::to_string(g_roboTestCount), "OK", this);
    m_timer = -1;
}

void hxActionForRoboTest::clickPopupWindow(void* boxId, int /*buttonIndex*/) {
    hxLogger::log(LogLevel::Debug, "hxActionForRoboTest clickPopupWindow:" + m_name);
    if (boxId != m_box) return;

    if (m_mode == Mode::Chain && hxLib::getTimeMilliSec() - g_startRoboTestTime <= kChainMs) {
        addRoboTest(platform::Director::get().getRunningScene(), m_name, kSecondsBetweenBoxes);
    } else if (m_mode == Mode::Restart) {
        restartGame();
    }
    removeFromParent();
}
