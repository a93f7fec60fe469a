#pragma once

#include "player/projectiles/Ammo.h"

/// A lick of flame. It kills what is flammable, and leaves a fire on the wall or floor where it lands.
class FlameBullet : public Ammo {
public:
    FlameBullet(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void reset() override;
    void BeginContact(b2Contact* contact) override;
    bool hurt(float amount, GameObject* attacker) override;

private:
    void fly(float dt) override;
    void burn(GameObject& other);

    bool touchedSurface = false;
    b2Vec2 surfaceNormal{0.0f, 0.0f};
};
