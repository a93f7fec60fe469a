#pragma once

#include "player/vehicles/GunVehicle.h"

/// Heavy, driven on both wheels, and armed with the rocket: one in the air at a time, never aimed below level.
class Tank : public GunVehicle {
public:
    Tank(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void fixedUpdate(float dt) override;
    void shoot() override;

private:
    void moveTank();
    void moveCannon();

    b2WheelJoint* m_spring1;
    b2WheelJoint* m_spring2;
};
