#pragma once

#include "enemies/flyers/Chaser.h"

class WanderGoal;

/// Wanders and bobs, and goes for the player when he is near.
class Bee : public Chaser {
public:
    Bee(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void update(float dt) override;
    void BeginContact(b2Contact* contact) override;

private:
    WanderGoal* wanderGoal;
};
