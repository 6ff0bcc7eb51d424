/*
 * Routes touches, keys and wheel turns to the listeners in the running scene. Each event works on
 * a freshly collected list of weakly held targets, so listeners may change the scene while it is
 * delivered. A finger that comes down becomes a contact that remembers its claimants; later
 * reports go to those first, then to the all-touches callbacks of whoever is in the scene by then.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <ranges>

#include "platform/scene/director.h"
#include "platform/scene/scene.h"

namespace platform {

/// Calls only if both are still there, and keeps them for just as long as the call takes.
template <class Call>
void Input::Target::deliver(const Call& call) const {
    const Retained<Node> owner = node.get();
    // A node that still exists but no longer runs hears nothing either.
    if (!owner || !owner->isRunning()) return;
    if (const std::shared_ptr<Listener> held = listener.lock()) call(*held);
}

std::vector<Input::Target> Input::targetsFrontToBack() {
    std::vector<Target> targets;
    const Director& director = Director::get();
    // Without a scene or during a fade the list is empty, yet contacts claimed earlier still
    // report to their claimants.
    if (director.getRunningScene() && !director.isFading()) collectTargets(*director.getRunningScene(), targets);
    return targets;
}

void Input::collectTargets(Node& node, std::vector<Target>& targets) {
    // Children come before their node and the last child first: a node with children A and B gives
    // B, A, node.
    for (Node* child : node.getChildren() | std::views::reverse) {
        collectTargets(*child, targets);
    }
    for (const auto& listener : node.m_listeners) {
        targets.push_back({&node, listener});
    }
}

void Input::touchesBegan(std::span<const Finger> fingers) {
    std::vector<Contact> begun;
    for (const Finger& finger : fingers) {
        const auto isSameFinger = [&](const Contact& contact) { return contact.touch.id == finger.id; };
        // One contact per finger id: a repeated "began" for a finger that is already down is
        // ignored.
        if (std::ranges::any_of(m_contacts, isSameFinger)) continue;

        Contact contact{{finger.id, finger.location, finger.location, finger.location}, {}};
        // Collected anew for each finger, since a callback for the one before may have changed the
        // scene.
        for (const Target& target : targetsFrontToBack()) {
            target.deliver([&](Listener& listener) {
                if (!listener.onTouchBegan || !listener.onTouchBegan(contact.touch)) return;
                contact.claimants.push_back(target);
                contact.swallowed = listener.swallow;
            });
            if (contact.swallowed) break;
        }
        // Kept even if nobody claimed it, because the all-touches callbacks still report its moves
        // and its end.
        m_contacts.push_back(contact);
        begun.push_back(std::move(contact));
    }
    reportAllAtOnce(begun, &Listener::onTouchesBegan);
}

void Input::touchesMoved(std::span<const Finger> fingers) {
    report(follow(fingers), &Listener::onTouchMoved, &Listener::onTouchesMoved);
}

void Input::touchesEnded(std::span<const Finger> fingers) {
    const std::vector<Contact> ended = follow(fingers);
    // The contacts go before anyone is told, so a listener that cancels touches from its callback
    // does not end these twice.
    std::erase_if(m_contacts, [&](const Contact& contact) {
        return std::ranges::find(fingers, contact.touch.id, &Finger::id) != fingers.end();
    });
    report(ended, &Listener::onTouchEnded, &Listener::onTouchesEnded);
}

void Input::cancelTouches() {
    // Those who count fingers must still hear that these are gone.
    report(std::exchange(m_contacts, {}), &Listener::onTouchCancelled, &Listener::onTouchesEnded);
}

/// Moves the fingers' contacts, and gives copies that stay valid whatever the listeners do.
std::vector<Input::Contact> Input::follow(std::span<const Finger> fingers) {
    std::vector<Contact> followed;
    for (Contact& contact : m_contacts) {
        const auto finger = std::ranges::find(fingers, contact.touch.id, &Finger::id);
        if (finger == fingers.end()) continue;
        // A contact at 14 whose finger is now at 15 gets previous 14 and location 15, so its delta
        // is 1.
        contact.touch.previousLocation = std::exchange(contact.touch.location, finger->location);
        followed.push_back(contact);
    }
    return followed;
}

void Input::report(const std::vector<Contact>& contacts, OneTouchCallback one, AllTouchesCallback all) {
    for (const Contact& contact : contacts) {
        for (const Target& claimant : contact.claimants) {
            claimant.deliver([&](Listener& listener) {
                if (listener.*one) (listener.*one)(contact.touch);
            });
        }
    }
    reportAllAtOnce(contacts, all);
}

void Input::reportAllAtOnce(const std::vector<Contact>& contacts, AllTouchesCallback callback) {
    std::vector<Touch> touches;
    for (const Contact& contact : contacts) {
        if (!contact.swallowed) touches.push_back(contact.touch);
    }
    // When every touch was swallowed, the callback is not called at all.
    if (touches.empty()) return;
    for (const Target& target : targetsFrontToBack()) {
        target.deliver([&](Listener& listener) {
            if (listener.*callback) (listener.*callback)(touches);
        });
    }
}

void Input::keyReleased(Key key) {
    // Keys cannot be claimed, so each target hears them.
    for (const Target& target : targetsFrontToBack()) {
        target.deliver([key](Listener& listener) {
            if (listener.onKeyReleased) listener.onKeyReleased(key);
        });
    }
}

bool Input::wheelTurned(Vec2 location, float notches) {
    bool taken = false;
    for (const Target& target : targetsFrontToBack()) {
        // Overwriting the answer loses nothing, since the loop ends at the first true.
        target.deliver([&](Listener& listener) { taken = listener.onWheel && listener.onWheel(location, notches); });
        if (taken) break;
    }
    return taken;
}

}  // namespace platform
