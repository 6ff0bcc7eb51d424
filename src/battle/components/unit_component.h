// The base of the components that only ever belong to a unit.
#pragma once

#include "battle/unit/default_object.h"
#include "engine/object_component.h"

// A unit moves first, and then thinks, suffers and shows from where it has come to.
inline constexpr int kMovementOrder = 1000;
inline constexpr int kBehaviourOrder = 2000;

class UnitComponent : public hxObjectComponent {
public:
    using hxObjectComponent::hxObjectComponent;

protected:
    hxDefaultObject& getUnit() const { return static_cast<hxDefaultObject&>(*getParents()); }
};
