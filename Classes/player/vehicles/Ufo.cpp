/*
 * Flies a weightless box by forces on its centre and fires a laser straight down. While somebody
 * drives, shoot() is called with the state of the fire button, and each call that is on casts the
 * ray anew and sets off a blast at its end. Disabling the ufo or ejecting its driver switches the
 * laser off.
 */
#include "player/vehicles/Ufo.h"

#include <algorithm>

#include "core/GameObjectManager.h"
#include "core/Profile.h"
#include "graphics/effects/Effects.h"
#include "physics/BodyBuilder.h"
#include "physics/PhysicsFunctions.h"
#include "player/vehicles/VehicleController.h"
#include "views/vehicles/VehicleRenderers.h"
#include "world/explosions/ExplosionManager.h"

namespace {
constexpr float k_minRadius = 0.5f;  // a lighter ufo would be shaken to bits by its own levelling
constexpr float k_reachInRadii = 1.25f;
constexpr float k_thrust = 300.0f;
constexpr float k_maxSpeed = 5.0f;
constexpr float k_coastingPerStep = 0.95f;
constexpr float k_muzzleGap = 0.1f;
constexpr float k_beamLength = 100.0f;
constexpr float k_fireballInterval = 0.12f;  // seconds; more would only cover each other, at a great cost
}

Ufo::Ufo(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : Vehicle(profile, position, serializable, world),
      radius(std::max(profile->getDefaultAttributeForKeyAsFloat("radius"), k_minRadius)),
      stateChanges(onSetEnable.subscribe([this](bool on) {
          if (!on) shoot(false);
      })) {
    setMainBody(BodyBuilder(b2_dynamicBody, position)
                    .gravityScale(0.0f)
                    .fixture(FixtureBuilder::box(radius, radius).friction(0.3f).density(0.5f).filter(FILTER_VEHICLE))
                    .build(world));
    renderer = addComponent<Components::UfoRenderer>(this, profile);
    addControls(std::make_unique<Components::UfoController>(this),
                FixtureBuilder::box(k_reachInRadii * radius, k_reachInRadii * radius));
}

bool Ufo::ejectDriver() {
    // Once the driver is out nobody feeds the ufo, so a burning laser would never be told to stop.
    shoot(false);
    return Vehicle::ejectDriver();
}

void Ufo::fixedUpdate(float dt) {
    Vehicle::fixedUpdate(dt);
    if (isActive()) move(dt);
}

void Ufo::move(float dt) {
    const b2Vec2 velocity = mainBody->GetLinearVelocity();
    if (input == b2Vec2_zero) {
        // Applied per step whatever its length: after 14 steps about half the speed is left.
        mainBody->SetLinearVelocity(k_coastingPerStep * velocity);
    } else {
        mainBody->ApplyForceToCenter(k_thrust * dt * input, true);
        // The velocity was read before the force, which takes effect only in the next world step.
        // The cap thus trims what earlier steps built up, and keeps the direction.
        if (velocity.Length() > k_maxSpeed) mainBody->SetLinearVelocity(k_maxSpeed * normalized(velocity));
    }
    holdLevel();
}

void Ufo::shoot(bool on) {
    laser.setActive(on);
    if (!on) return;
    // Starts just below the box, so that the ray does not begin inside the ufo itself. Down means
    // down in the world, even while the ufo is tilted.
    rayStart = mainBody->GetPosition() - b2Vec2(0.0f, radius + k_muzzleGap);
    rayEnd = rayStart - b2Vec2(0.0f, k_beamLength);
    const auto hit = rayCastClosest(world, rayStart, rayEnd, [](b2Fixture* fixture) { return !fixture->IsSensor(); });
    // With nothing solid in reach the end stays 100 metres down, and the blast happens there.
    if (hit) rayEnd = hit->point;

    GameObjectManager::getInstance()->getExplosionManager()->explode(rayEnd);
    // The blast comes with every call, the fireball only with some: at 60 calls a second, about
    // every eighth.
    if (time >= nextFireballTime) {
        createBigExplosion(rayEnd);
        nextFireballTime = time + k_fireballInterval;
    }
    sendMessage(MESSAGE_SHOOT);
}
