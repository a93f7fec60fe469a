#pragma once

#include "core/GameObject.h"

/// A block that gives way when it is pushed, and springs back to its place.
class ReboundBlock : public GameObject {
public:
    ReboundBlock(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    bool obstructPathfinding() const override { return true; }
};
