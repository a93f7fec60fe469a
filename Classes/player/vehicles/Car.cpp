/*
 * Builds a buggy from a chassis, two sprung wheels and a cannon, and steers them through joint
 * motors. Each fixedUpdate() of an active car turns the throttle into wheel speed and engine
 * sound, and the stick into a cannon angle. shoot() is called from outside that step and limits
 * its own rate.
 */
#include "player/vehicles/Car.h"

#include "core/Profile.h"
#include "physics/BodyBuilder.h"
#include "physics/PhysicsFunctions.h"
#include "player/vehicles/VehicleController.h"
#include "views/vehicles/VehicleRenderers.h"

namespace {
constexpr float k_wheelRadius = 0.2f;
constexpr float k_wheelDensity = 30.0f;
constexpr float k_wheelTorque = 20.0f;
constexpr float k_wheelSpeed = 50.0f;  // radians a second
constexpr Spring k_suspension{6.0f, 0.75f};
constexpr float k_minRightingAngle = b2_pi / 4.0f;
constexpr float k_rightingStiffness = 700.0f;
const b2Vec2 k_chassisOffset(0.0f, 0.5f);
const std::vector<b2Vec2> k_chassis{{-0.75f, -0.25f}, {0.75f, -0.25f},  {0.75f, 0.0f},
                                    {0.0f, 0.45f},    {-0.575f, 0.45f}, {-0.75f, 0.1f}};
}

Car::Car(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : GunVehicle(profile, position, serializable, world),
      delayBetweenShoots(profile->getDefaultAttributeForKeyAsFloat("delayBetweenShoots")),
      engineSound("sounds/vehicles/car_idle_loop.wav"),
      stateChanges(onSetEnable.subscribe([this](bool on) {
          if (!on) engineSound.stop();
      })) {
    // The chassis comes first, since the wheels and the cannon are jointed to it.
    setMainBody(BodyBuilder(b2_dynamicBody, position + k_chassisOffset)
                    .fixture(FixtureBuilder::polygon(k_chassis).density(0.5f).filter(FILTER_VEHICLE))
                    .build(world));
    drivenAxle = addWheel(wheel1, position + b2Vec2(-0.5f, -0.2625f), k_wheelRadius, k_wheelDensity, k_suspension,
                          k_wheelTorque);
    addWheel(wheel2, position + b2Vec2(0.5f, -0.3f), k_wheelRadius, k_wheelDensity, k_suspension, 0.0f);
    addCannon(mainBody->GetPosition(), FixtureBuilder::box(0.5f, 0.1f, {0.45f, 0.0f}).friction(0.0f).density(0.1f));

    renderer = addComponent<Components::CarRenderer>(this, profile);
    addControls(std::make_unique<Components::CarController>(this), FixtureBuilder::box(0.75f, 0.5f));
}

void Car::fixedUpdate(float dt) {
    GunVehicle::fixedUpdate(dt);
    if (!isActive()) return;
    // Rolling towards +x is clockwise, which is negative in Box2D. Full throttle asks for 50 rad/s
    // * 0.2 m = 10 m/s at the rim; with no throttle the motor stays on at speed 0 and brakes.
    drivenAxle->SetMotorSpeed(-k_wheelSpeed * throttle);
    moveCannon();
    engineSound.setPlaying(throttle != 0.0f);

    const float tilt = getWorldAngle();
    // The torque opposes the tilt and grows with it, but below 45 degrees the car is left to its
    // suspension.
    if (std::abs(tilt) > k_minRightingAngle) mainBody->ApplyTorque(-tilt * dt * k_rightingStiffness, true);
}

void Car::moveCannon() {
    if (input != b2Vec2_zero) aimAngle = angleOf(input);
    // The remainder picks the shorter way round: from -3.0 to an aim of 3.0 the difference of 6.0
    // becomes about -0.28. It also copes with a joint angle that has run past a full turn.
    turnCannonBy(std::remainder(aimAngle - cannonJoint->GetJointAngle(), 2.0f * b2_pi));
}

void Car::shoot() {
    if (time < lastShotTime + delayBetweenShoots) return;
    if (!fire({.projectile = "Bullet", .barrelLength = 0.65f, .impulse = 0.04f, .recoil = 2.0f})) return;
    // Set only after a successful shot, so an empty pool does not cost a delay.
    lastShotTime = time;
    playSound("sounds/weapons/guns/machine_gun.wav");
}
