#pragma once

#include "enemies/Enemy.h"

class SeekGoal;

/// Cruises its pool, and darts at the player, whom it kills, while he swims in it. Its picture faces left.
class Fish : public Enemy {
public:
    Fish(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void update(float dt) override;
    void onEnterFluid(Fluid* fluid) override;
    void underwater(Fluid* fluid) override;
    void onExitFluid(Fluid* fluid) override;
    void testPreSolveContacts(b2Contact* contact, const b2Manifold* manifold) override;
    void BeginContact(b2Contact* contact) override;

private:
    void calculateNewVelocity();
    void headDown() { swimVelocity.y = -std::abs(swimVelocity.y); }

    b2Vec2 swimVelocity{0.0f, 0.0f};
    float swimTimer = 0.0f;  // seconds on the present course
    SeekGoal* seekGoal;
};
