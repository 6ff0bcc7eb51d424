// The layer over a running stage: it shows the stage's title and hands every touch to the tap weapon.
#pragma once

#include <memory>

#include "platform/scene/layer.h"

namespace platform {
class MenuItem;
}

class hxTouchWeapon;

class hxGameUi : public platform::Layer {
public:
    hxGameUi();
    ~hxGameUi() override;

    void initGameUi();
    void update(float dt) override;

    bool onTouchBegan(const platform::Touch& touch);
    void onTouchMoved(const platform::Touch& touch);
    void onTouchEnded(const platform::Touch& touch);
    void menuCallback(platform::MenuItem* sender);

private:
    void initInfoUi();
    // Where a developer build adds its buttons.
    void addDebugMenu() {}

    std::unique_ptr<hxTouchWeapon> m_touchWeapon;
};

// Null while no stage is running.
inline platform::Weak<hxGameUi> g_gameUi;
