#pragma once

#include "enemies/patrollers/PatrollerBase.h"

/// A patroller that lobs snowballs. Only fire hurts it.
class Yeti : public PatrollerBase {
public:
    Yeti(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    bool hurt(float amount, GameObject* attacker) override;
    void onDestroyed() override;
    void shoot();
};
