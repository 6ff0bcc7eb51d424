/*
 * Passes a component's removal requests on to its object, and ignores them before it has one.
 */
#include "engine/object_component.h"

#include "engine/object.h"

void hxObjectComponent::removeMeFromParents() {
    if (m_parent) m_parent->removeGameComponent(m_name);
}

void hxObjectComponent::removeParents() {
    if (m_parent) m_parent->markForRemoval();
}
