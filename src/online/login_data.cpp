#include "online/login_data.h"

#include <algorithm>

#include "data/string_manager.h"
#include "engine/screen.h"
#include "engine/sprites/gx_sprite.h"
#include "engine/sprites/sprite_manager.h"
#include "engine/text_format.h"
#include "engine/ui/widget_makers.h"
#include "platform/text/label.h"

using namespace platform;

namespace {

struct LoginLook {
    int type;
    const char* titleKey;
    const char* descriptionKey;
    const char* icon;
    float iconScale;
};

constexpr LoginLook kLooks[] = {
    {kLoginGuest, "msg_000040", "msg_000029", "login_icon/guset", 1.0f},
    {kLoginGameCenter, "msg_000037", "msg_000027", "login_icon/gamecenter", 0.55f},
    {kLoginGoogle, "msg_000038", "msg_000028", "login_icon/google", 0.55f},
    {kLoginFacebook, "msg_000039", "msg_000036", "login_icon/facebook", 0.55f},
};

/// The longest description of an account, in bytes.
constexpr std::size_t kDescriptionSize = 1'023;

constexpr int kTitleFontSize = 22;
constexpr Vec2 kTitleArea{-1.0f, 64.0f};
constexpr Vec2 kTitlePosition{62.0f, 64.0f};
constexpr Color4B kTitleOutline{22, 22, 22, 255};
constexpr Vec2 kIconPosition{32.0f, 32.0f};
constexpr int kIconZ = 1;

const LoginLook* findLook(int type) {
    const LoginLook* look = std::ranges::find(kLooks, type, &LoginLook::type);
    return look == std::end(kLooks) ? nullptr : look;
}

void addTitle(Node& face, const std::string& text) {
    Label* title = makeTextLabel(text, {1.0f, 1.0f, 1.0f, 1.0f}, TEXTURE_FONT_NAME(true), kTitleFontSize, kTitleArea,
                                 HAlign::Left, VAlign::Center, true);
    title->setPosition(kTitlePosition);
    title->setOutline(kTitleOutline, 1.0f);
    face.addChild(title);
}

void addIcon(Node& face, const LoginLook& look) {
    hxGxSprite* icon = hxSpriteManager::getInstance()->makeGxsprite(look.icon);
    if (!icon) return;
    icon->setScale(look.iconScale);
    icon->setAnchorPoint({0.5f, 0.5f});
    icon->setPosition(kIconPosition);
    face.addChild(icon, kIconZ);
}

}  // namespace

std::string hxLoginData::getLoginDataDesc() const {
    const LoginLook* look = findLook(type);
    return look ? formatTextWithin(kDescriptionSize, getText(look->descriptionKey), id) : getText("msg_000030");
}

std::string getLoginTitle(int type) {
    const LoginLook* look = findLook(type);
    return look ? getText(look->titleKey) : std::string();
}

hxGxSprite* makeLoginTypeButton(int type) {
    hxGxSprite* face = hxSpriteManager::getInstance()->makeGxsprite("ui/ui_86");
    if (!face) return nullptr;
    addTitle(*face, getLoginTitle(type));
    if (const LoginLook* look = findLook(type)) addIcon(*face, *look);
    return face;
}
