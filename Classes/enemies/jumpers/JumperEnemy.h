#pragma once

#include "enemies/Enemy.h"
#include "enemies/Grounded.h"

/// Hops about, and at the player when he is near. Its level scales its damage, its reach and its jumps.
class JumperEnemy : public Grounded<Enemy> {
public:
    JumperEnemy(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void update(float dt) override;
    void BeginContact(b2Contact* contact) override;
    void onJump() override { sendMessage(MESSAGE_JUMP, nullptr); }

    const int level;

protected:
    const float radius;
};
