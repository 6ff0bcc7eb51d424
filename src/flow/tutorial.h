// Queues the tutorials and shows their speech bubbles one at a time. A tutorial counts as done from its first bubble.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/singleton.h"
#include "flow/tutorial_bits.h"
#include "flow/tutorial_listener.h"
#include "hud/layer_zombie_message_listener.h"

namespace platform {
class Node;
}

class hxTutorial : public hxSingleton<hxTutorial>, public hxLayerZombieMessageListener {
public:
    // False for a tutorial that is done (unless forced), is queued already, or has nothing to say.
    bool showTutorial(platform::Node* node, long long bit, hxTutorialListener* listener = nullptr, bool force = false,
                      bool flag = true);
    // Shows the next bubble, unless one is on screen.
    void showTutorial();
    // The bit of the bubble on screen, or -1.
    int getCurrentTutorial() const { return static_cast<int>(m_bubble ? m_current.bit : TutorialBit::None); }

    void clickZombieMessageOkButton(void* /*userData*/) override {}
    void endTalkForTutorial() override;

private:
    struct hxStructTutorial {
        long long bit = TutorialBit::None;
        platform::Weak<platform::Node> node;
        platform::Weak<hxTutorialListener> listener;
        bool flag = true;
        std::vector<std::string> messages;  // Those still to come.
    };

    void dropOrphans();

    std::deque<hxStructTutorial> m_queue;
    hxStructTutorial m_current;  // A copy of the entry whose bubble is on screen.
    platform::Weak<platform::Node> m_bubble;
};

// The texts of one tutorial in order; none for any other value.
std::vector<std::string> getTutorialMsg(long long bit);
