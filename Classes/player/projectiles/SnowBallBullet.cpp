/*
 * Rolls a snowball as an ordinary dynamic body that is filtered as an enemy, not as a bullet. A
 * solid contact with the enemies' target or with fire hurts that object and spends the ball in a
 * splash; other contacts leave it rolling, and fly() ends it by age and speed.
 */
#include "player/projectiles/SnowBallBullet.h"

#include "core/GameObjectManager.h"
#include "physics/BodyBuilder.h"
#include "views/SpriteRenderer.h"
#include "world/ParticleManagerObject.h"

namespace {
constexpr float k_friction = 0.1f;
constexpr float k_meltSeconds = 5.0f;
constexpr float k_restingSpeedSquared = 1.0f;

bool burstsOn(const GameObject& other) {
    return &other == getEnemyTarget() || other.getClassName() == "Fire" || other.getClassName() == "FlameBullet";
}
}

SnowBallBullet::SnowBallBullet(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : Ammo(profile, position, serializable, world) {
    setMainBody(BodyBuilder(b2_dynamicBody, position).build(world));
    bouncingBall(radius).friction(k_friction).filter(CATEGORY_ENEMY, MASK_PLAYER_ONLY, GROUP_ENEMY).addTo(mainBody);
    addComponent<Components::SpriteRenderer>(this, profile, 1);
}

void SnowBallBullet::BeginContact(b2Contact* contact) {
    GameObject::BeginContact(contact);
    GameObject* other = otherObject(contact);
    if (!isActive() || !isSolid(contact) || !other || !burstsOn(*other)) return;
    other->hurt(damage, this);
    spend();
    pushAside(contact);
    if (auto* particles = GameObjectManager::getInstance()->getParticleObject()) particles->waterSplash(getWorldPos());
}

void SnowBallBullet::fly(float) {
    // Age alone does not end it: after 6 seconds a ball at 2 m/s (squared, 4) rolls on, while one
    // at 0.5 m/s (0.25) is spent.
    if (time > k_meltSeconds && getLinearVelocity().LengthSquared() < k_restingSpeedSquared) spend();
}
