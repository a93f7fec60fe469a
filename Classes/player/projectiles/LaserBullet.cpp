/*
 * Bounces a glowing bolt off obstacles, hurting the object behind each one, until its bounces or
 * its speed run out. reset() clears the count, so that a reused bullet starts with all its
 * bounces.
 */
#include "player/projectiles/LaserBullet.h"

#include "physics/BodyBuilder.h"
#include "views/projectiles/ProjectileRenderers.h"

namespace {
constexpr int k_maxBounces = 3;
constexpr float k_minSpeedSquared = 0.1f;
constexpr LightLook k_glow{.size = 0.5f, .red = 0.25f, .green = 1.0f, .blue = 0.25f};
}

LaserBullet::LaserBullet(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : Ammo(profile, position, serializable, world) {
    createShotBody(FixtureBuilder::circle(radius));
    addComponent<Components::LaserBulletRenderer>(this, profile);
    attachGlow(k_glow);
}

void LaserBullet::reset() {
    Ammo::reset();
    bounces = 0;
}

void LaserBullet::BeginContact(b2Contact* contact) {
    if (!isActive() || !isObstacle(contact)) return;
    if (GameObject* other = otherObject(contact)) other->hurt(damage, this);

    const b2Vec2 normal = contactNormal(contact);
    // Mirrors the velocity in the surface: (3, -4) on a floor with normal (0, 1) becomes (3, 4). A
    // normal of opposite sign gives the same result.
    const b2Vec2 reflected = getLinearVelocity() - 2.0f * b2Dot(getLinearVelocity(), normal) * normal;
    mainBody->SetLinearVelocity(reflected);
    // The fourth contact makes the count 4 and ends the flight.
    if (++bounces > k_maxBounces || reflected.LengthSquared() <= k_minSpeedSquared) spend();
    pushAside(contact);
}
