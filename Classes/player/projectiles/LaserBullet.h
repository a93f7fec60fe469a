#pragma once

#include "player/projectiles/Ammo.h"

/// A bolt that hurts what it touches and is reflected by it, three times at most.
class LaserBullet : public Ammo {
public:
    LaserBullet(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void reset() override;
    void BeginContact(b2Contact* contact) override;

private:
    int bounces = 0;
};
