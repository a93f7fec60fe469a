#pragma once

#include "graphics/beams/LaserEffect.h"
#include "player/vehicles/Vehicle.h"

/// Hovers, flies where the stick points, and blasts what is below it with a laser.
class Ufo : public Vehicle {
public:
    Ufo(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void setInput(float x, float y) { input.Set(x, y); }
    /// Each call that is on sets off a blast where the beam ends.
    void shoot(bool on);

    bool ejectDriver() override;
    void fixedUpdate(float dt) override;

    LaserEffect laser;
    b2Vec2 rayStart{0.0f, 0.0f};
    b2Vec2 rayEnd{0.0f, 0.0f};

private:
    void move(float dt);

    float radius;
    float nextFireballTime = 0.0f;
    b2Vec2 input{0.0f, 0.0f};  // an empty ufo keeps the last one
    Events::Subscription stateChanges;
};
