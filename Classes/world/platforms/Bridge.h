#pragma once

#include "core/GameObject.h"

/// A row of hinged planks, fixed at both ends.
class Bridge : public GameObject {
public:
    Bridge(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    bool obstructPathfinding() const override { return true; }
};
