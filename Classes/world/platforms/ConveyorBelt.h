#pragma once

#include "core/GameObject.h"

/// A belt that carries what lies on it at its "speed": to the right, or to the left when that is negative.
class ConveyorBelt : public GameObject {
public:
    ConveyorBelt(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    bool obstructPathfinding() const override { return true; }
};
