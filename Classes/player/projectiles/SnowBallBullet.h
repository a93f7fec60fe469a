#pragma once

#include "player/projectiles/Ammo.h"

/// The yeti's snowball. It bursts on the player or in a flame, and otherwise rolls on until it melts.
class SnowBallBullet : public Ammo {
public:
    SnowBallBullet(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void BeginContact(b2Contact* contact) override;

private:
    void fly(float dt) override;
};
