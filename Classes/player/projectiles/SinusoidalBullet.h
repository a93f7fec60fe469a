#pragma once

#include "player/projectiles/Ammo.h"

/// A chain of shrinking balls that snakes along a line, swinging ever wider.
class SinusoidalBullet : public Ammo {
public:
    static constexpr int k_segments = 5;
    static constexpr float k_taper = 0.8f;  ///< of each segment to the one before it

    SinusoidalBullet(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    using Ammo::reset;
    /// Starts it. At time t it swings by amplitudeGrowth * (t + amplitudeOffset) metres.
    void reset(const b2Vec2& direction, const b2Vec2& origin, float amplitudeOffset, float amplitudeGrowth, float phase,
               float angularFrequency, float travelSpeed);
    bool hurt(float amount, GameObject* attacker) override { return hurtOnce(amount, attacker); }

private:
    struct Path {
        b2Vec2 direction{0.0f, 0.0f};
        b2Vec2 origin{0.0f, 0.0f};
        float amplitudeOffset = 0.0f;
        float amplitudeGrowth = 0.0f;
        float phase = 0.0f;
        float angularFrequency = 0.0f;
        float speed = 0.0f;

        b2Vec2 at(float t) const;
    };

    void fly(float dt) override;

    Path path;
};
