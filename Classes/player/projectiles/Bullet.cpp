/*
 * Flies until it hits something or its time is up, and both ends go through spend into hurt, where
 * the sound and the effect are made. A shooter's own lifetime or damping must be set after launch,
 * because launch resets both.
 */
#include "player/projectiles/Bullet.h"

#include "core/Profile.h"
#include "core/Sound.h"
#include "engine/base/Random.h"
#include "graphics/effects/Effects.h"
#include "physics/BodyBuilder.h"
#include "views/SpriteRenderer.h"

namespace {
constexpr int k_impactsPerExplosion = 4;
}

Bullet::Bullet(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : Ammo(profile, position, serializable, world),
      initialLifeTime(profile->getDefaultAttributeForKeyAsFloat("lifetime")),
      lifeTime(initialLifeTime) {
    createShotBody(FixtureBuilder::circle(radius));
    addComponent<Components::SpriteRenderer>(this, profile, 1);
    attachGlow();
}

void Bullet::reset() {
    Ammo::reset();
    lifeTime = initialLifeTime;
    setLinearDamping(0.0f);
}

bool Bullet::hurt(float amount, GameObject* attacker) {
    if (!hurtOnce(amount, attacker)) return false;
    playSound(hitSound);
    // The draw gives 0 to 3, so about one impact in four is an explosion and the others are
    // sparks.
    if (engine::random::below(k_impactsPerExplosion) == 0) {
        createExplosion(getWorldPos());
    } else {
        createSparks(getWorldPos());
    }
    return true;
}

void Bullet::fly(float dt) {
    // Only a positive time counts down, so it runs out once: 0.01 left less a frame of 0.016
    // spends the bullet, and later frames skip this.
    if (lifeTime > 0.0f) {
        lifeTime -= dt;
        if (lifeTime <= 0.0f) spend();
    }
    flipped = getLinearVelocity().x < 0.0f;
}
