/*
 * Keeps an action's clock and turns elapsed time into progress.
 */
#include "platform/actions/action.h"

namespace platform {

void Action::startWithTarget(Node* target) {
    m_target = target;
    m_elapsed = 0;
    m_stepped = false;
}

void Action::step(float dt) {
    // Without this flag, an action of no length would be done before its only update.
    m_stepped = true;
    m_elapsed += dt;
    // A duration of 0 takes the first branch, so nothing is divided by it.
    update(m_elapsed >= m_duration ? 1 : m_elapsed / m_duration);
}

}  // namespace platform
