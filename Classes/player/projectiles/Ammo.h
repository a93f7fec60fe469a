#pragma once

#include "core/GameObject.h"
#include "core/Lights.h"

class BodyBuilder;
class FixtureBuilder;

/// Base of every projectile. It hurts what it touches and then itself: its own `hurt` is where it shows its impact.
/// Projectiles are never destroyed, only disabled, and wait in the BulletsPool for their next shot.
class Ammo : public GameObject {
public:
    /// Makes it ready to fly: enabled, whole and still.
    virtual void reset();
    /// Resets it, places it and sends it off.
    void launch(const b2Vec2& position, const b2Vec2& impulse);

    void update(float dt) override;
    void BeginContact(b2Contact* contact) override;
    bool isTeleportable() const override { return true; }

protected:
    Ammo(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    /// A frame of its flight.
    virtual void fly(float /*dt*/) {}

    /// A light, upright body that gravity pulls only as much as given.
    void createShotBody(FixtureBuilder shape, float gravityScale = 0.0f);
    /// A heavier ball that bounces.
    FixtureBuilder bouncingBall(float ballRadius) const;
    void attachGlow(const LightLook& look = {.size = 1.0f});

    /// Projectiles pass through sensors, and through circles that belong to no object.
    bool isObstacle(b2Contact* contact) const;
    void pushAside(b2Contact* contact) const;
    /// Ends the flight with its impact.
    void spend();
    /// Takes the first hit of this flight and is then out of play. Later hits are refused.
    bool hurtOnce(float amount, GameObject* attacker);

    const float radius;
    const std::string hitSound;

private:
    void followActiveArea();
    /// True when the other side gives way to the push.
    bool strike(GameObject* other);

    const bool killObjects;
};
