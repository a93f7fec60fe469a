/*
 * Supplies the wheels, the cannon and the firing that armed vehicles share. A subclass must set
 * its main body before it calls addWheel() or addCannon(), as both joint their new body to it.
 * After that it steers the cannon with turnCannonBy() and shoots with fire().
 */
#include "player/vehicles/GunVehicle.h"

#include "core/Lights.h"
#include "physics/BodyBuilder.h"
#include "physics/PhysicsFunctions.h"
#include "player/projectiles/Ammo.h"
#include "player/projectiles/BulletsPool.h"

namespace {
constexpr float k_tyreFriction = 10.0f;
constexpr float k_cannonTorque = 10.0f;
constexpr float k_cannonSpeedPerRadian = 3.0f;
constexpr float k_muzzleClearance = 0.5f;  // metres between the muzzle and a new projectile
}

b2WheelJoint* GunVehicle::addWheel(b2Body*& wheel, const b2Vec2& position, float radius, float density,
                                   const Spring& spring, float motorTorque) {
    wheel =
        BodyBuilder(b2_dynamicBody, position)
            .fixture(FixtureBuilder::circle(radius).density(density).friction(k_tyreFriction).filter(FILTER_VEHICLE))
            .build(world);
    addSecondaryBody(wheel);
    b2WheelJoint* axle = createWheelJoint(mainBody, wheel, {0.0f, 1.0f}, spring);
    // With the motor off the wheel rolls freely; a motor with torque but no speed would brake it.
    axle->EnableMotor(motorTorque > 0.0f);
    axle->SetMaxMotorTorque(motorTorque);
    return axle;
}

void GunVehicle::addCannon(const b2Vec2& pivot, FixtureBuilder barrel) {
    cannon = BodyBuilder(b2_dynamicBody, pivot).fixture(barrel.filter(FILTER_VEHICLE)).build(world);
    addSecondaryBody(cannon);
    cannonJoint = createRevoluteJoint(JointEnds::atWorldPoint(mainBody, cannon, pivot));
    cannonJoint->EnableMotor(true);
    cannonJoint->SetMaxMotorTorque(k_cannonTorque);
}

void GunVehicle::turnCannonBy(float radians) {
    // The speed is proportional to the angle left: 0.5 radians gives 1.5 rad/s, slowing as the aim
    // is reached. The motor keeps the last speed, so this has to be called again every step.
    cannonJoint->SetMotorSpeed(k_cannonSpeedPerRadian * radians);
}

bool GunVehicle::fire(const Shot& shot) {
    Ammo* projectile = BulletsPool::getInstance()->getFirstElemAvailable(shot.projectile, MASK_PLAYER_BULLET);
    // Leaves before the flash and the recoil, so a failed shot has no effect.
    if (!projectile) return false;
    const b2Vec2 direction = directionOf(cannon->GetAngle());
    const b2Vec2 muzzle = cannon->GetPosition() + shot.barrelLength * direction;
    createLightFlash(muzzle);
    projectile->launch(muzzle + k_muzzleClearance * direction, shot.impulse * direction);
    // Applied at the muzzle, the recoil can turn the chassis as well as push it. It is set apart
    // from the projectile's impulse.
    mainBody->ApplyLinearImpulse(-shot.recoil * direction, muzzle, true);
    return true;
}
