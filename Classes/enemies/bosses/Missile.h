#pragma once

#include "core/GameObject.h"
#include "core/Sound.h"

class LookAtGoal;

/// The helicopter's rocket. It turns towards its target, and explodes on the first thing it touches or that hurts it.
class Missile : public GameObject {
public:
    Missile(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void BeginContact(b2Contact* contact) override;
    void fixedUpdate(float dt) override;
    void setEnable(bool value) override;
    void onDestroyed() override;
    bool hurt(float amount, GameObject* attacker) override;

private:
    void thrust(float dt);
    void chooseTarget();

    LookAtGoal* lookAtGoal;
    LoopingSound flightSound;
};
