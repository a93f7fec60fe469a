#pragma once

#include "player/projectiles/Ammo.h"

/// A plain shot that ends in sparks, on what it hits or when its time is up.
class Bullet : public Ammo {
public:
    Bullet(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void reset() override;
    bool hurt(float amount, GameObject* attacker) override;

    /// Seconds left; 0 or less means no limit.
    float getLifeTime() const { return lifeTime; }
    void setLifeTime(float seconds) { lifeTime = seconds; }
    void setLinearDamping(float damping) { mainBody->SetLinearDamping(damping); }

private:
    void fly(float dt) override;

    const float initialLifeTime;
    float lifeTime;
};
