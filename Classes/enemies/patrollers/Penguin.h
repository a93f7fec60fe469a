#pragma once

#include "enemies/patrollers/PatrollerBase.h"

/// A patroller that slides at the player on its belly.
class Penguin : public PatrollerBase {
public:
    Penguin(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);
};
