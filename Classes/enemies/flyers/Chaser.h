#pragma once

#include "enemies/Enemy.h"

class SeekGoal;

/// Base of the small enemies that float through walls and home in on their prey.
class Chaser : public Enemy {
public:
    Chaser(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

protected:
    /// Seeks the prey; null lets it drift, or follow its other goals.
    void chase(GameObject* prey);

private:
    SeekGoal* seekGoal;
};
