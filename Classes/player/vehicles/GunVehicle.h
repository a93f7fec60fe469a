#pragma once

#include "physics/Joints.h"
#include "player/vehicles/Vehicle.h"

/// A vehicle on two sprung wheels, with a gun that turns to where the stick points.
class GunVehicle : public Vehicle {
public:
    using Vehicle::Vehicle;

    void setInput(const b2Vec2& aim) { input = aim; }
    virtual void shoot() = 0;

    b2Body* wheel1 = nullptr;
    b2Body* wheel2 = nullptr;
    b2Body* cannon = nullptr;
    float aimAngle = 0.0f;  ///< radians, relative to the chassis

protected:
    struct Shot {
        const char* projectile;
        float barrelLength;
        float impulse;
        float recoil;
    };

    /// Returns its joint, with the motor on if it has any torque.
    b2WheelJoint* addWheel(b2Body*& wheel, const b2Vec2& position, float radius, float density, const Spring& spring,
                           float motorTorque);
    void addCannon(const b2Vec2& pivot, FixtureBuilder barrel);
    void turnCannonBy(float radians);
    /// False when the pool has no such projectile free.
    bool fire(const Shot& shot);

    b2RevoluteJoint* cannonJoint = nullptr;
    b2Vec2 input{0.0f, 0.0f};  ///< the stick while it aims; nothing while the gun fires
};
