#pragma once

#include "enemies/patrollers/PatrollerBase.h"

/// Paces its platform and does nothing else.
class SimplePatroller : public PatrollerBase {
public:
    SimplePatroller(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);
};
