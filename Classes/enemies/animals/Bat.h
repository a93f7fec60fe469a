#pragma once

#include "enemies/Enemy.h"

class SeekGoal;

/// Hangs at its roost, swoops on the player when he comes near, and flies home again.
class Bat : public Enemy {
public:
    Bat(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void BeginContact(b2Contact* contact) override;
    SeekGoal* getSeekGoal() const { return seekGoal; }

    const b2Vec2 home;

private:
    SeekGoal* seekGoal;
};
