#pragma once

#include "world/doors/Door.h"

/// A solid panel in a wall. It opens from the middle towards both ends.
class InternalDoor : public Door {
public:
    InternalDoor(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    bool obstructPathfinding() const override { return stateMachine->root.isClosed(); }
    void opening(float dt) override;
    void closing(float dt) override;

    /// How much of the opening the panel fills: 1 closed, 0.1 open.
    float getClosedFraction() const { return closedFraction; }

private:
    void createBody(const b2Vec2& position);
    void createFixtures();
    b2Fixture* addPanel(float halfLength, float centre);

    float halfWidth;
    float halfHeight;  ///< along the way that it slides
    float closedFraction;
    b2Fixture* topFixture = nullptr;
    b2Fixture* bottomFixture = nullptr;  ///< null while closed
};
