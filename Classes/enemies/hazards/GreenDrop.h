#pragma once

#include "core/GameObject.h"
#include "enemies/RepeatTimer.h"

/// A drop of acid that falls from the ceiling at intervals and hurts whatever it lands on.
class GreenDrop : public GameObject {
public:
    GreenDrop(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void fixedUpdate(float dt) override;
    void BeginContact(b2Contact* contact) override;
    bool obstructPathfinding() const override { return true; }

private:
    void hangFromCeiling();

    RepeatTimer dropTimer;
    b2Vec2 startPos;
    bool falling = false;
};
