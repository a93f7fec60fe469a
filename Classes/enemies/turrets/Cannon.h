#pragma once

#include "enemies/Enemy.h"

/// Hides in the ground, out of reach, and pops up at intervals to fire one shot at the player's side.
class Cannon : public Enemy {
public:
    Cannon(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void shoot();

    const float delay;  ///< seconds for which it hides

private:
    float initialTime;
};
