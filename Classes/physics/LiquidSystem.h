#pragma once

#include <box2d/b2_math.h>

#include <array>
#include <vector>

#include "physics/LiquidContact.h"

class b2World;
struct b2AABB;

/// Decides which solid fixtures stop a liquid.
class LiquidFilter {
public:
    virtual ~LiquidFilter() = default;
    virtual bool ShouldCollide(b2Fixture* fixture) const = 0;
};

struct LiquidSettings {
    int maxCount = 0;
    float radius = 0.05f;                  ///< metres
    float viscosity = 0.0f;                ///< share of their relative velocity that close neighbours lose in a step
    const LiquidFilter* filter = nullptr;  ///< without one, every solid fixture stops the drops
};

/// Drops that clump, pool and settle under the world's gravity. Fixtures stop them; they never push back.
class LiquidSystem {
public:
    LiquidSystem(b2World* world, const LiquidSettings& settings);

    /// A full system gives up its oldest drop for the new one.
    void createParticle(const b2Vec2& position, const b2Vec2& velocity, float lifetime,
                        ParticleContactCallbacksInterface* callbacks = nullptr);

    /// Call once after each step of the world.
    void step(float dt);

    /// Drops are numbered from 0, oldest first.
    int getParticleCount() const { return static_cast<int>(drops.size()); }
    int getMaxParticleCount() const { return settings.maxCount; }
    float getRadius() const { return settings.radius; }
    const b2Vec2& getPosition(int index) const { return drops[index].position; }
    const b2Vec2& getVelocity(int index) const { return drops[index].velocity; }
    ParticleContactCallbacksInterface* getCallbacks(int index) const { return drops[index].callbacks; }

private:
    /// A fixture, or one link of a chain.
    struct Surface {
        b2Fixture* fixture = nullptr;
        int child = 0;
        bool operator==(const Surface&) const = default;
    };

    struct Touch {
        Surface surface;
        b2Vec2 outward;
        float gap;  ///< from the drop's centre to the surface
    };

    struct Drop {
        b2Vec2 position;
        b2Vec2 velocity;
        float secondsLeft;
        ParticleContactCallbacksInterface* callbacks;
        b2Vec2 push{0.0f, 0.0f};  ///< what the neighbours add to the velocity in this step
        float density = 0.0f;
        float nearDensity = 0.0f;
        std::array<Surface, 4> touched{};  ///< in the last step; only compared, as the fixtures may be gone
    };

    struct Pair {
        int a;
        int b;
        b2Vec2 direction;  ///< from a to b
        float closeness;   ///< 1 on the same spot, 0 out of reach
    };

    void age(float dt);
    void findPairs();
    void applyPressure();
    void applyDamping();
    void move(int index, float dt);
    void findSurfaces(const b2AABB& area);
    b2Vec2 sweep(b2Vec2 from, b2Vec2 to) const;
    void findTouches(const b2Vec2& position);
    void reportTouches(int index, const b2Vec2& velocityBefore);

    b2World* world;
    LiquidSettings settings;
    std::vector<Drop> drops;

    // Working lists, kept so that a step allocates nothing.
    std::vector<int> leftToRight;
    std::vector<Pair> pairs;
    std::vector<Surface> surfaces;
    std::vector<Touch> touches;
};
