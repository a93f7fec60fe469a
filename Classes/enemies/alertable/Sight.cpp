/*
 * Gives watchers a ray to see with and grades what it meets. lookForTarget() casts the ray, then
 * judges the target by distance and light. reportSighting() turns that grade into a message to the
 * watcher itself.
 */
#include "enemies/alertable/Sight.h"

#include "core/GameObjectManager.h"
#include "graphics/lighting/Box2dShadowEngine.h"
#include "player/Character.h"
#include "views/overlays/ViewRenderComponent.h"

using Components::ViewComponent;

namespace {
// With a view distance of 8, sight would be plain up to 6 and an attack possible below 4.
constexpr float k_plainSightRange = 0.75f * ViewComponent::VIEW_DISTANCE;
constexpr float k_attackRange = 0.5f * ViewComponent::VIEW_DISTANCE;

float distanceBetween(const GameObject& a, const GameObject& b) {
    return b2Distance(a.getWorldPos(), b.getWorldPos());
}

// Only the player himself can be in shadow; another target, such as a vehicle, counts as lit.
bool isInShadow(const GameObject& target) {
    const Character* player = GameObjectManager::getInstance()->player;
    return &target == player && player->visibility != Box2dShadowEngine::FULLY_VISIBLE;
}
}  // namespace

ViewComponent* addSight(GameObject& watcher, float amplitude) {
    auto* view = watcher.addComponent<ViewComponent>(&watcher, watcher.world, ViewComponent::VIEW_DISTANCE,
                                                     ViewComponent::VIEW_FREQ, amplitude, MASK_ENEMY_BULLET);
    watcher.addComponent<Components::ViewRenderComponent>(&watcher);
    return view;
}

// Needs an earlier addSight() on the same watcher, as neither component is checked for null.
void blind(GameObject& watcher) {
    watcher.getComponent<ViewComponent>()->setEnable(false);
    watcher.getComponent<Components::ViewRenderComponent>()->setEnable(false);
}

Sighting lookForTarget(ViewComponent& view) {
    // Cast before the target is checked, so the view's ray is fresh even when there is nobody to
    // detect.
    view.lineOfSightTest();
    const GameObject* target = getDetectableTarget();
    if (!target || !view.sees(target)) return Sighting::None;
    const bool plain = distanceBetween(*view.owner, *target) <= k_plainSightRange && !isInShadow(*target);
    return plain ? Sighting::Plain : Sighting::Glimpse;
}

bool reportSighting(ViewComponent& view) {
    const Sighting sighting = lookForTarget(view);
    if (sighting == Sighting::None) return false;
    view.owner->sendMessage(sighting == Sighting::Plain ? MESSAGE_ALARM : MESSAGE_ALERT);
    return true;
}

GameObject* getDetectableTarget() {
    GameObject* target = getEnemyTarget();
    return target && target->isDetectable() ? target : nullptr;
}

bool isInAttackRange(const GameObject& watcher, const GameObject& target) {
    return distanceBetween(watcher, target) < k_attackRange;
}
