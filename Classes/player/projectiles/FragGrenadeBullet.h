#pragma once

#include "player/projectiles/Ammo.h"

/// A grenade that, after a second in the air, splits into a ring of its own kind.
class FragGrenadeBullet : public Ammo {
public:
    FragGrenadeBullet(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void reset() override;
    bool hurt(float amount, GameObject* attacker) override { return hurtOnce(amount, attacker); }

    /// Whether it will split.
    bool getFragment() const { return fragment; }
    void setFragment(bool splits) { fragment = splits; }

private:
    void fly(float dt) override;

    bool fragment = true;
};
