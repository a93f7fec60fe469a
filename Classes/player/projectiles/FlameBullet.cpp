/*
 * Burns the first thing it meets and goes out, without the strike and spend of its base class. An
 * object is dealt with during the contact itself, while for a bare surface only the normal is
 * noted. The next fly then moves a fire from the shared pool to that place.
 */
#include "player/projectiles/FlameBullet.h"

#include "graphics/effects/Effects.h"
#include "physics/BodyBuilder.h"
#include "player/projectiles/FirePool.h"
#include "views/projectiles/ProjectileRenderers.h"
#include "world/hazards/Fire.h"

namespace {
constexpr float k_gravityScale = 0.2f;
constexpr float k_fireSeconds = 5.0f;
}

FlameBullet::FlameBullet(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : Ammo(profile, position, serializable, world) {
    // Flames that meet each other would otherwise kill one another in burn.
    flammable = false;
    createShotBody(FixtureBuilder::circle(radius), k_gravityScale);
    addComponent<Components::FlameBulletRenderer>(this);
    attachGlow();
}

void FlameBullet::reset() {
    Ammo::reset();
    // Left set from the last flight, it would make the flame ignore contacts and lay a fire as
    // soon as it is launched.
    touchedSurface = false;
}

void FlameBullet::BeginContact(b2Contact* contact) {
    // The first surface wins: later contacts before the next update change neither the normal nor
    // anything else.
    if (!isActive() || touchedSurface || !isObstacle(contact)) return;
    if (GameObject* other = otherObject(contact)) {
        burn(*other);
    } else {
        // The world is locked here: the fire is laid in the next update.
        touchedSurface = true;
        surfaceNormal = contactNormal(contact);
    }
}

void FlameBullet::burn(GameObject& other) {
    if (other.getClassName() == "Fluid") createWhiteSmoke(getWorldPos(), false);
    if (other.flammable) other.kill(this);
    deactiveInTheNextTick = true;
}

void FlameBullet::fly(float) {
    if (!touchedSurface) return;
    deactiveInTheNextTick = true;
    FirePool* pool = FirePool::getInstance();
    Fire* fire = pool->getFirstElemAvailable();
    // With all five burning, the oldest is taken from where it is and starts again here.
    if (!fire) fire = pool->getOldestElem();
    if (!fire) return;
    fire->setLocalPos(getWorldPos(), true);
    fire->reset();
    fire->lifetime = k_fireSeconds;
    fire->setCollisionNormal(surfaceNormal);
}

bool FlameBullet::hurt(float amount, GameObject* attacker) {
    // Neither burn nor fly comes through here, so the sparks show only when something else hurts
    // the flame.
    if (deadFlag) return false;
    createSparks(getWorldPos());
    return Ammo::hurt(amount, attacker);
}
