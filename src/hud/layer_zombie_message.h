// A character who speaks from the foot of the screen, and blocks everything behind until the player says OK. The
// tutorial and the conquest tell their lines with it.
#pragma once

#include <string>

#include "flow/backbutton_action.h"
#include "hud/layer_zombie_message_listener.h"
#include "platform/render/color_layer.h"

namespace platform {
class MenuItem;
enum class Key;
}  // namespace platform

class hxLayerZombieMessage : public platform::ColorLayer, public hxBackbuttonAction {
public:
    static constexpr int kOkButtonId = 0;

    // Adds an empty layer that dims the screen by `dim`, from 0 to 1. `userData` comes back with the OK.
    static hxLayerZombieMessage* make(platform::Node* parent, int zOrder, float dim, void* userData);

    ~hxLayerZombieMessage() override;
    bool init();

    // Either listener may be null. Without `removeOnOk`, removing the layer is up to the caller.
    void setMessage(const std::string& text, bool removeOnOk, hxLayerZombieMessageListener* okListener,
                    hxLayerZombieMessageListener* tutorialListener);

    void clickOkButton();
    void menuCallback(platform::MenuItem* sender);
    void clickBackbutton() override { clickOkButton(); }
    int getBackButtonPriority() override { return getLocalZOrder(); }
    // Hands the back key to the game's list of handlers. The layer listens to no keys itself: the key comes to it
    // through that list, where it stands last while it is up.
    void onKeyReleased(platform::Key key);

private:
    void* m_userData = nullptr;
    platform::Weak<hxLayerZombieMessageListener> m_okListener;
    platform::Weak<hxLayerZombieMessageListener> m_tutorialListener;
    bool m_removeOnOk = true;
    long long m_creationTimeMs = 0;
};
