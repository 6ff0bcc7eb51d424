/*
 * Records a state's name, then wraps its layer in a new scene and hands that to the director.
 */
#include "flow/states/state_switch.h"

#include "engine/logger.h"
#include "online/analytics.h"
#include "platform/scene/director.h"
#include "platform/scene/scene.h"

void announceState(const std::string& name) {
    hxLogger::log(LogLevel::Debug, "createScene %s", name.c_str());
    hxStateManager::getInstance()->setCurrentState(name);
    analyticsTrackPage(name);
}

void runStateLayer(platform::Node* state, float fadeSeconds) {
    auto* scene = platform::create<platform::Scene>();
    // A null state still replaces the scene, with an empty one.
    if (state) scene->addChild(state);
    platform::Director::get().replaceScene(scene, fadeSeconds);
}
