/*
 * Builds a tank whose two wheels are both driven and whose cannon is confined to the half circle
 * above the chassis. Each fixedUpdate() of an active tank sets the wheel motors, holds the chassis
 * level and turns the cannon towards the last aim.
 */
#include "player/vehicles/Tank.h"

#include "physics/BodyBuilder.h"
#include "physics/PhysicsFunctions.h"
#include "player/vehicles/VehicleController.h"
#include "views/vehicles/VehicleRenderers.h"

namespace {
constexpr float k_wheelRadius = 0.6f;
constexpr float k_wheelDensity = 4.0f;
constexpr float k_wheelTorque = 30.0f;
constexpr float k_wheelSpeed = 200.0f;  // radians a second
constexpr Spring k_suspension{10.0f, 0.5f};
constexpr float k_maxRightingAngle = b2_pi / 3.0f;
const b2Vec2 k_chassisOffset(-1.5318f, 0.6f);
const b2Vec2 k_turret(0.0f, 1.2f);  // on the chassis
}

Tank::Tank(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : GunVehicle(profile, position, serializable, world) {
    // The position marks the ground at the tank's front: the front wheel, centred at x = -0.6 with
    // radius 0.6, reaches exactly x = 0, and both wheels rest at y = 0.
    setMainBody(BodyBuilder(b2_dynamicBody, position + k_chassisOffset)
                    .fixture(FixtureBuilder::box(0.9318f, 0.07f).friction(0.3f).density(0.5f).filter(FILTER_VEHICLE))
                    .fixture(FixtureBuilder::circle(0.6f, k_turret).density(0.5f).filter(FILTER_VEHICLE))
                    .build(world));
    m_spring1 = addWheel(wheel1, position + b2Vec2(-0.6f, k_wheelRadius), k_wheelRadius, k_wheelDensity, k_suspension,
                         k_wheelTorque);
    m_spring2 = addWheel(wheel2, position + b2Vec2(-2.46f, k_wheelRadius), k_wheelRadius, k_wheelDensity, k_suspension,
                         k_wheelTorque);
    addCannon(mainBody->GetWorldPoint(k_turret),
              FixtureBuilder::box(0.6f, 0.24f, {0.6f, 0.0f}).friction(1.0f).density(0.5f));
    // Zero points forward and pi backward. moveCannon() relies on this range.
    cannonJoint->SetLimits(0.0f, b2_pi);
    cannonJoint->EnableLimit(true);

    renderer = addComponent<Components::TankRenderer>(this, profile);
    addControls(std::make_unique<Components::TankController>(this), FixtureBuilder::box(1.2f, 1.2f, {0.0f, 0.6f}),
                {0.0f, 2.4f});
}

void Tank::fixedUpdate(float dt) {
    GunVehicle::fixedUpdate(dt);
    if (!isActive()) return;
    moveTank();
    moveCannon();
}

void Tank::moveTank() {
    for (b2WheelJoint* axle : {m_spring1, m_spring2}) axle->SetMotorSpeed(-k_wheelSpeed * throttle);
    // Up to 60 degrees the tank is pulled back to level; past that it gets no help and can stay
    // overturned.
    if (std::abs(mainBody->GetAngle()) <= k_maxRightingAngle) holdLevel();
}

void Tank::moveCannon() {
    // A stick pointing down is flattened: (-0.6, -0.8) becomes (-0.6, 0) and aims straight back,
    // while (0, -1) becomes zero and keeps the last aim.
    const b2Vec2 aim(input.x, input.y > 0.0f ? input.y : 0.0f);
    if (aim != b2Vec2_zero) aimAngle = angleOf(aim);
    // The difference is not wrapped as the car's is, because the limits leave only the way over
    // the top.
    turnCannonBy(aimAngle - cannonJoint->GetJointAngle());
}

void Tank::shoot() {
    // There is no delay here: a shot goes off whenever the pool has a free projectile.
    fire({.projectile = "NukeBullet", .barrelLength = 0.9f, .impulse = 0.02f, .recoil = 10.0f});
}
