#pragma once

#include "enemies/Enemy.h"
#include "enemies/RepeatTimer.h"

/// Sits on a floor or a ceiling and fires a fan of three bullets at intervals.
class TripleCannon : public Enemy {
public:
    TripleCannon(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void fixedUpdate(float dt) override;
    void shoot();

private:
    RepeatTimer shotTimer;
};
