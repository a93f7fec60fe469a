#pragma once

#include "core/GameObject.h"
#include "enemies/RepeatTimer.h"

/// Leaps up at intervals, through anything, and kills the player or the vehicle that it touches.
class FireBall : public GameObject {
public:
    FireBall(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void fixedUpdate(float dt) override;
    void BeginContact(b2Contact* contact) override;
    bool obstructPathfinding() const override { return true; }

private:
    void setOut(bool out);

    RepeatTimer launchTimer;
    b2Vec2 startPos;
    Components::RenderComponent* renderer;
};
