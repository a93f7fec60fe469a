#pragma once

#include "enemies/patrollers/PatrollerBase.h"

/// A patroller whose raised shield stops every hit from the front. He lowers it to fire.
class ShieldSoldier : public PatrollerBase {
public:
    ShieldSoldier(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    bool hurt(float amount, GameObject* attacker) override;
    void shoot() { fireRifle("Bullet"); }

    bool shieldUp = false;

private:
    bool blocks(const GameObject* attacker) const;
};
