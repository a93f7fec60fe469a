#pragma once

#include "enemies/Enemy.h"
#include "enemies/RepeatTimer.h"

/// A blob on the floor that spits slow mucus to one side at intervals.
class GreenBall : public Enemy {
public:
    GreenBall(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void fixedUpdate(float dt) override;
    void shoot();
    void idle() { sendMessage(MESSAGE_CALM_DOWN); }

private:
    RepeatTimer shotTimer;
    float calmDownTime = 0.0f;  // seconds until it has got over the last spit
};
