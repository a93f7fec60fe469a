#pragma once

#include "player/vehicles/Vehicle.h"

/// Floats, is pushed by its propeller while that is under water, and never capsizes.
class Boat : public Vehicle {
public:
    Boat(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void underwater(Fluid* water) override;
    void fixedUpdate(float dt) override;

private:
    void propel(float dt);

    engine::Weak<Fluid> fluid;  // what the propeller has been in since its last push
};
