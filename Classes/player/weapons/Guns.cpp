/*
 * Gives the guns that differ from the basic shot their own trigger pull, put together from the
 * steps of Weapon. A shot starts with beginShot and stops there when it returns null, so without a
 * round or a free projectile there is no bullet, bang or recoil. After that the guns vary in how
 * they aim, how many projectiles they fire and which of cartridge, recoil and kick follow.
 */
#include "player/weapons/Guns.h"

#include "engine/base/Random.h"
#include "physics/PhysicsFunctions.h"
#include "player/projectiles/Bullet.h"

namespace {
struct Range {
    float from;
    float to;

    float draw() const { return engine::random::range(from, to); }
};

constexpr Range k_pelletSpreads[] = {{0.3f, 0.07f}, {-0.02f, 0.02f}, {-0.07f, -0.03f}};
constexpr Range k_pelletStrength{0.8f, 1.2f};
constexpr float k_pelletSeconds = 0.5f;
constexpr float k_pelletDamping = 10.0f;
constexpr Range k_grenadeElevation{b2_pi / 6, b2_pi / 3};
constexpr Range k_grenadeSpin{10.0f, 30.0f};  // radians a second
}

void MachineGunWeapon::shoot() {
    Weapon::shoot();
    // Asked after the shot has spent its round, so the last one in a finite magazine gives no
    // kick: ammo 1 becomes 0 and canFire is false.
    if (canFire()) kick();
}

void ShotgunWeapon::shoot() {
    // The returned projectile need not be kept: it is still unfired, so the loop gets it again.
    // One round pays for the whole fan.
    if (!beginShot()) return;
    b2Vec2 direction = b2Vec2_zero;
    for (const Range& spread : k_pelletSpreads) {
        // The pool offers the same projectile until that one has been fired.
        auto* pellet = dynamic_cast<Bullet*>(takeProjectile());
        if (!pellet) break;
        direction = aim(getFacing(), spread.draw());
        fire(*pellet, direction, k_pelletStrength.draw());
        pellet->setLifeTime(k_pelletSeconds);
        pellet->setLinearDamping(k_pelletDamping);
    }
    throwCartridge();
    // Pushes the holder once, against the last pellet's direction.
    applyRecoil(direction);
}

void DoublePistolWeapon::shoot() {
    Ammo* first = beginShot();
    if (!first) return;
    fire(*first, aim(1.0f, randomSpread()));
    throwCartridge();

    // Taken only now, because before the first bullet was fired the pool would have offered that
    // same one.
    Ammo* second = takeProjectile();
    if (!second) return;
    spendRound();
    fire(*second, aim(-1.0f, randomSpread()));
    throwCartridge();
}

void BazookaWeapon::shoot() {
    Ammo* rocket = beginShot();
    if (!rocket) return;
    const b2Vec2 direction = aim(getFacing(), 0.0f);
    fire(*rocket, direction);
    applyRecoil(direction);
    kick();
}

FlameThrowerWeapon::FlameThrowerWeapon(const Profile* profile, const b2Vec2& position, bool serializable,
                                       b2World* world)
    : Weapon(profile, position, serializable, world) {
    // Set in the body because the flag belongs to the base class; beginShot reads it at each shot.
    muzzleLight = false;
}

void GrenadeLauncherWeapon::shoot() {
    Ammo* grenade = beginShot();
    if (!grenade) return;
    b2Vec2 direction = directionOf(k_grenadeElevation.draw() + parent->getWorldAngle());
    direction.x *= getFacing();
    fire(*grenade, direction);
    grenade->getMainBody()->SetAngularVelocity(k_grenadeSpin.draw());
    throwCartridge();
    applyRecoil(direction);
    kick();
}
