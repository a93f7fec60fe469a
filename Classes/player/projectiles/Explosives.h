#pragma once

#include "player/projectiles/Ammo.h"

/// A projectile that ends in a blast.
class Explosive : public Ammo {
public:
    bool hurt(float amount, GameObject* attacker) override;

protected:
    using Ammo::Ammo;

    virtual float getBlastPower() const;
};

/// Sinks slowly and goes off on the first thing it touches.
class BombBullet : public Explosive {
public:
    BombBullet(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);
};

/// Goes off on the first thing it touches, or when its fuse has burnt down.
class GrenadeBullet : public Explosive {
public:
    GrenadeBullet(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

private:
    void fly(float dt) override;
};

/// Flies straight and gathers speed.
class Rocket : public Explosive {
protected:
    Rocket(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
        : Explosive(profile, position, serializable, world) {}

    void build(const Profile* profile, const FixtureBuilder& shape);

private:
    void fly(float dt) override;
};

/// The tank boss's big rocket.
class MegaNukeBullet : public Rocket {
public:
    MegaNukeBullet(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);
};

/// The player's rocket, which never goes off on him.
class NukeBullet : public Rocket {
public:
    NukeBullet(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void BeginContact(b2Contact* contact) override;
    bool hurt(float amount, GameObject* attacker) override;

private:
    float getBlastPower() const override;
};
