#pragma once

#include "core/ViewComponent.h"

/// How well a watcher sees the enemies' target.
enum class Sighting {
    None,
    Glimpse,  ///< far away, or in the shadows
    Plain,
};

/// Gives a watcher its sweeping sight ray and the cone that shows it.
Components::ViewComponent* addSight(GameObject& watcher, float amplitude = Components::ViewComponent::VIEW_AMPLITUDE);
/// Switches off both.
void blind(GameObject& watcher);

/// Casts the sight ray.
Sighting lookForTarget(Components::ViewComponent& view);
/// The same, and sends the watcher MESSAGE_ALARM for plain sight or MESSAGE_ALERT for a glimpse. True when it did.
bool reportSighting(Components::ViewComponent& view);

/// The enemies' target, unless it is invisible.
GameObject* getDetectableTarget();
bool isInAttackRange(const GameObject& watcher, const GameObject& target);
