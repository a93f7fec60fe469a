#pragma once

#include "core/Sound.h"
#include "player/vehicles/GunVehicle.h"

/// A fast buggy, driven on its rear wheel, with a machine gun that turns all the way round.
class Car : public GunVehicle {
public:
    Car(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void fixedUpdate(float dt) override;
    void shoot() override;

private:
    void moveCannon();

    b2WheelJoint* drivenAxle;
    float delayBetweenShoots;
    float lastShotTime = 0.0f;
    LoopingSound engineSound;
    Events::Subscription stateChanges;
};
