#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/base/weak.h"
#include "platform/input/listener.h"

namespace platform {

class Node;

/// Carries the host's touches, keys and wheel to the listeners of the running scene.
class Input {
public:
    struct Finger {
        int id = 0;
        Vec2 location;
    };

    void touchesBegan(std::span<const Finger> fingers);
    void touchesMoved(std::span<const Finger> fingers);
    void touchesEnded(std::span<const Finger> fingers);
    /// Ends every touch without its effect, as when the window goes away under a finger.
    void cancelTouches();

    void touchBegan(Vec2 location) { touchesBegan({{{0, location}}}); }
    void touchMoved(Vec2 location) { touchesMoved({{{0, location}}}); }
    void touchEnded(Vec2 location) { touchesEnded({{{0, location}}}); }

    void keyReleased(Key key);
    /// Whether any listener took it.
    bool wheelTurned(Vec2 location, float notches);

private:
    /// A listener and its node, either of which may go while an event is on its way.
    struct Target {
        Weak<Node> node;
        std::weak_ptr<Listener> listener;

        template <class Call>
        void deliver(const Call& call) const;
    };

    struct Contact {
        Touch touch;
        std::vector<Target> claimants;
        bool swallowed = false;
    };

    using OneTouchCallback = std::function<void(const Touch&)> Listener::*;
    using AllTouchesCallback = std::function<void(std::span<const Touch>)> Listener::*;

    static std::vector<Target> targetsFrontToBack();
    static void collectTargets(Node& node, std::vector<Target>& targets);
    static void report(const std::vector<Contact>& contacts, OneTouchCallback one, AllTouchesCallback all);
    static void reportAllAtOnce(const std::vector<Contact>& contacts, AllTouchesCallback callback);
    std::vector<Contact> follow(std::span<const Finger> fingers);

    std::vector<Contact> m_contacts;
};

}  // namespace platform
