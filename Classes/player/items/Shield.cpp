/*
 * Hurts whatever object its sensor ring touches until its lifetime is over or it is disabled.
 * While nobody has collected it, update measures the distance to the target itself and starts the
 * attraction. The hum follows the active state from frame to frame.
 */
#include "player/items/Shield.h"

#include "core/GameObjectManager.h"
#include "core/Lights.h"
#include "physics/BodyBuilder.h"
#include "views/items/ShieldRenderer.h"
#include "world/lights/LightGameObject.h"

namespace {
// Compared with a squared distance, so the reach is the root of 0.5, about 0.7 metres.
constexpr float k_attractionDistanceSquared = 0.5f;
constexpr LightLook k_glow{.size = 10.0f, .red = 0.7f, .green = 0.7f, .blue = 1.0f};
}

Shield::Shield(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : Item(profile, position, serializable, world),
      hum(getSound("shieldSound")),
      shieldHitSound(getSound("shieldHit")) {
    createSensorBody(*profile);
    // Replaces the fixture's filter, so it must come after createSensorBody, which makes the
    // fixture.
    setFilter(getMainFixture(), {CATEGORY_SHIELD, MASK_SHIELD, GROUP_NONE});
    addComponent<Components::ShieldRenderer>(this);
    if (LightGameObject* light = createFlickeringLight(k_glow)) light->attachTo(this, nullptr, 0.0f);
    hum.play();
}

void Shield::update(float dt) {
    Item::update(dt);
    hum.setPlaying(isActive());
    if (!isActive()) return;
    if (time > getLifeTime()) {
        destroyInTheNextTick = true;
        return;
    }
    // Its filter never meets the player's sensor.
    const GameObject* target = getEnemyTarget();
    if (!collected && target && b2DistanceSquared(target->getWorldPos(), getWorldPos()) < k_attractionDistanceSquared)
        attract();
}

void Shield::BeginContact(b2Contact* contact) {
    Item::BeginContact(contact);
    GameObject* other = otherObject(contact);
    // Walls and other fixtures without an object are ignored.
    if (!isActive() || !other) return;
    other->hurt(damage, this);
    playSound(shieldHitSound);
}

void Shield::setEnable(bool value) {
    // Only the change from enabled to disabled ends the shield, so the old value must be read
    // before the base class gets the new one.
    if (enable && !value) destroyInTheNextTick = true;
    Item::setEnable(value);
}
