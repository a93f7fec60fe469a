/*
 * Adds a pulsing light, an animation and a sound to the base teleporter. Changes to the link or
 * the enabled state go to Teleporter first and then to showLinkState, which reads the new state
 * back. Since the base reaches the partner through the same virtual calls, linking or unlinking
 * one portal refreshes the other's looks as well.
 */
#include "world/portals/Portal.h"

#include "core/GameObjectManager.h"
#include "core/Sound.h"
#include "player/Character.h"
#include "views/world/PortalRenderer.h"
#include "world/lights/LightGameObject.h"

namespace {
const b2Vec2 k_lightOffset(0.0f, -0.3f);
constexpr float k_lightReach = 4.0f;  // metres
constexpr float k_dimmestLight = 0.2f;
}  // namespace

Portal::Portal(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : Teleporter(profile, position, serializable, world), renderer(addComponent<Components::PortalRenderer>(this)) {
    // The light must exist first, or it would miss its initial on or off state.
    createLight();
    showLinkState();
}

void Portal::createLight() {
    light = GameObjectManager::getInstance()->createObject<LightGameObject>("SpotLight", k_lightOffset);
    if (!light) return;
    light->attachTo(this, nullptr, b2_pi / 2);
    light->setType(LightTypePulse, false);
    light->minBrightness = k_dimmestLight;
    light->maxBrightness = 1.0f;
    light->resize(k_lightReach);
    light->setColor(0.7f, 0.7f, 1.0f, 1.0f);
}

void Portal::showLinkState() {
    renderer->animate(isLinked());
    // A disabled portal that is linked still animates, but its light goes out.
    if (light) light->setEnable(enable && isLinked());
}

void Portal::setEnable(bool value) {
    Teleporter::setEnable(value);
    showLinkState();
}

void Portal::addLinkedObject(GameObject* object) {
    Teleporter::addLinkedObject(object);
    showLinkState();
}

void Portal::removeLinkedObject(GameObject* object) {
    Teleporter::removeLinkedObject(object);
    showLinkState();
}

void Portal::onTeleport(GameObject* object) {
    if (object != GameObjectManager::getInstance()->player) return;
    renderer->teleportEffect();
    playSound("ray_gun.mp3");
}
