/*
 * Turns a tutorial's bit into texts, queues them with the node to show them on, and puts up one
 * bubble at a time. The longer showTutorial adds an entry, the one without arguments shows the
 * front entry's next message, and endTalkForTutorial clears the bubble and moves on. An entry
 * leaves the queue when its last message goes up, so m_current keeps what the end of the talk
 * still needs.
 */
#include "flow/tutorial.h"

#include <algorithm>

#include "data/string_manager.h"
#include "hud/layer_zombie_message.h"
#include "hud/z_order.h"
#include "progress/save.h"

namespace {

constexpr float kBackgroundDim = 0.5f;

std::vector<int> getMessageNumbers(long long bit) {
    switch (bit) {
        case TutorialBit::Welcome: return {0, 1, 2, 3};
        case TutorialBit::TapTheField: return {4};
        case TutorialBit::Upgrades: return {5};
        case TutorialBit::Population: return {7};
        case TutorialBit::OffYouGo: return {8};
        case TutorialBit::QuestPage: return {9, 10};
        case TutorialBit::ShopPage: return {11};
        case TutorialBit::ShopTab: return {12};
        case TutorialBit::AdventurePage: return {13, 14};
        case TutorialBit::DungeonStart: return {15};
        case TutorialBit::AfterConquest:
            // The last one asks for a nickname.
            if (playerRecord().nickname.empty()) return {16, 17, 18, 20};
            return {16, 17, 18};
        case TutorialBit::UserInfo: return {19};
        case TutorialBit::ZombiePage: return {21};
        case TutorialBit::ItemPage: return {22};
        // No messages makes showTutorial answer false, so a milestone bit is never queued.
        default: return {};
    }
}

}  // namespace

std::vector<std::string> getTutorialMsg(long long bit) {
    std::vector<std::string> texts;
    for (const int number : getMessageNumbers(bit)) {
        texts.push_back(getText("tutorial_" + std::to_string(number)));
    }
    return texts;
}

bool hxTutorial::showTutorial(platform::Node* node, long long bit, hxTutorialListener* listener, bool force,
                              bool flag) {
    if (!force && hxSave::getInstance()->isCompleteTutorial(bit)) return false;
    // Must precede the search, or an entry whose node is gone would keep the same tutorial from
    // being queued for a new node.
    dropOrphans();
    if (std::ranges::find(m_queue, bit, &hxStructTutorial::bit) != m_queue.end()) return false;

    std::vector<std::string> messages = getTutorialMsg(bit);
    if (!node || messages.empty()) return false;
    m_queue.push_back({bit, node, listener, flag, std::move(messages)});
    showTutorial();
    return true;
}

void hxTutorial::showTutorial() {
    dropOrphans();
    if (m_queue.empty() || m_bubble) return;

    hxStructTutorial& next = m_queue.front();
    auto* bubble = hxLayerZombieMessage::make(next.node.get(), kTutorialZ, kBackgroundDim, nullptr);
    bubble->setMessage(next.messages.front(), true, this, this);
    // Taken out before the copy below, so an empty list in m_current means that the last message
    // is up. Welcome has four: after its first bubble three remain and the entry stays in front.
    next.messages.erase(next.messages.begin());
    m_bubble = bubble;
    m_current = next;
    // Ends the life of what `next` refers to, so the copy has to be made before.
    if (next.messages.empty()) m_queue.pop_front();

    hxSave::getInstance()->setCompleteTutorial(m_current.bit, true);
    hxSave::getInstance()->saveGame();
}

void hxTutorial::endTalkForTutorial() {
    if (m_current.messages.empty() && m_current.listener) m_current.listener->endTutorial(m_current.bit);
    m_current = {};
    // While this still points to a bubble, the call below would return without showing anything.
    m_bubble.reset();
    showTutorial();
}

// A restart or a closed dialog takes with it the node that a tutorial was to be shown on.
void hxTutorial::dropOrphans() {
    std::erase_if(m_queue, [](const hxStructTutorial& entry) { return !entry.node; });
}
