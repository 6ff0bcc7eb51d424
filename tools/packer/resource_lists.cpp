/*
 * Builds the XML text of one resource list at a time by filtering the package's sprites,
 * animations and state lists by list name. Small helpers turn each entry into an element, and the
 * finished tree is printed to a string. Positions come from the placements, so every atlas page
 * must have been planned before. The text depends on nothing but the arguments and the tables
 * here, which lets the caller compare it with an earlier run.
 */
#include "packer/resource_lists.h"

#include <tinyxml.h>

#include <algorithm>

#include "packer/package.h"

namespace packer {
namespace {

constexpr std::string_view kSoundList = "sound_res";

// clang-format off
constexpr std::string_view kLists[] = {
    "loading_res", "loading_animation",
    kSoundList,
    "ui_res", "ui_animation",
    "human_res", "human_animation", "human_list",
    "zombie_res", "zombie_animation", "zombie_list",
    "main_res",
    "inapp_res",
    "ammo_res", "ammo_animation",
    "background_res",
    "effect_res", "effect_animation",
    "hbuilding_res", "hbuilding_animation", "hbuilding_list",
    "hhuman_res", "hhuman_animation", "hhuman_list",
    "hzombie_res", "hzombie_animation", "hzombie_list",
    "item_res",
    "login_icon_res",
    "object_res", "object_animation", "object_list",
    "play_icon_res",
    "playui_res",
    "resource_res", "resource_animation", "resource_list",
    "ui_old_res",
    "zbuilding_res", "zbuilding_animation", "zbuilding_list",
};
// clang-format on

TiXmlElement elementWithId(const char* tag, const std::string& id) {
    TiXmlElement element(tag);
    element.SetAttribute("id", id);
    return element;
}

TiXmlElement soundElement(const std::string& id) {
    TiXmlElement element = elementWithId("sound", id);
    element.SetAttribute("name", id + ".wav");
    element.SetAttribute("type", "wav");
    return element;
}

// The anchor is relative to the sprite's rectangle, not to the texture, so it stays the same when
// the sprite moves on its page.
TiXmlElement spriteElement(const std::string& id, const Placement& placement) {
    TiXmlElement element = elementWithId("sprite", id);
    element.SetAttribute("texturename", placement.texture);
    element.SetAttribute("sx", placement.rect.x);
    element.SetAttribute("sy", placement.rect.y);
    element.SetAttribute("sw", placement.rect.width);
    element.SetAttribute("sh", placement.rect.height);
    element.SetAttribute("cx", placement.anchor.x);
    element.SetAttribute("cy", placement.anchor.y);
    return element;
}

// Gives two corners instead of a corner and a size: {-15, -48, 30, 48} becomes "-15,-48,15,0".
std::string cornersOf(const Rect& rect) {
    using std::to_string;
    return to_string(rect.x) + "," + to_string(rect.y) + "," + to_string(rect.right()) + "," + to_string(rect.bottom());
}

TiXmlElement animationElement(const Animation& animation) {
    TiXmlElement element = elementWithId("anisprite", animation.id);
    std::string sequence;
    for (const AnimationKey& key : animation.keys) {
        // Ticks are joined by slashes in the order of the keys, so that 1, 3 and 2 give "1/3/2".
        // The nth number belongs to the nth child element.
        if (!sequence.empty()) sequence += '/';
        sequence += std::to_string(key.ticks);
        TiXmlElement child("anidata");
        child.SetAttribute("sprite", key.sprite);
        // TinyXML stores a copy, so the child must have all its attributes by now.
        element.InsertEndChild(child);
    }
    element.SetAttribute("isloop", animation.loops ? "true" : "false");
    element.SetAttribute("fps", animation.framesPerSecond);
    element.SetAttribute("framesize", static_cast<int>(animation.keys.size()));
    element.SetAttribute("framesequence", sequence);
    if (animation.body) element.SetAttribute("collision_rect", cornersOf(*animation.body));
    return element;
}

TiXmlElement stateListElement(const StateList& stateList) {
    TiXmlElement element = elementWithId("spritelist", stateList.id);
    // The first state is the default. The list must not be empty, since front() on an empty vector
    // is undefined.
    element.SetAttribute("default", stateList.states.front().name);
    for (const State& state : stateList.states) {
        TiXmlElement child = elementWithId("listdata", state.name);
        child.SetAttribute("sprite", state.sprite);
        element.InsertEndChild(child);
    }
    return element;
}

}  // namespace

std::span<const std::string_view> resourceLists() {
    return kLists;
}

// Compares whole names, case included.
bool isResourceList(std::string_view name) {
    return std::ranges::find(kLists, name) != std::end(kLists);
}

std::string resourceListXml(std::string_view list, const Package& package, const Placements& placements) {
    TiXmlElement root("resource");
    root.SetAttribute("group", std::string(list));
    // Sounds carry no list name of their own, so all of them go into this one.
    if (list == kSoundList) {
        for (const std::string& id : package.sounds()) {
            root.InsertEndChild(soundElement(id));
        }
    }
    for (const Sprite& sprite : package.sprites()) {
        // A sprite without a placement makes at() throw std::out_of_range instead of giving an
        // element with no texture.
        if (sprite.list == list) root.InsertEndChild(spriteElement(sprite.id, placements.at(sprite.id)));
    }
    for (const Animation& animation : package.animations()) {
        if (animation.list == list) root.InsertEndChild(animationElement(animation));
    }
    for (const StateList& stateList : package.stateLists()) {
        if (stateList.list == list) root.InsertEndChild(stateListElement(stateList));
    }

    TiXmlPrinter printer;
    // Printed separately, ahead of the root, because there is no document node to hold both.
    TiXmlDeclaration("1.0", "UTF-8", "").Accept(&printer);
    root.Accept(&printer);
    return printer.Str();
}

}  // namespace packer
