#pragma once

#include <box2d/b2_math.h>
#include <box2d/b2_world_callbacks.h>

class b2Body;
class LiquidSystem;

/// The start of a touch between a drop of liquid and a fixture.
struct LiquidContact {
    int index = 0;  ///< of the drop in its system
    b2Body* body = nullptr;
    b2Fixture* fixture = nullptr;
    b2Vec2 position{0.0f, 0.0f};  ///< of the drop
    b2Vec2 normal{0.0f, 0.0f};    ///< from the drop into the body
    b2Vec2 velocity{0.0f, 0.0f};  ///< of the drop, before the collision
};

/// What a drop carries to hear of its own touches.
class ParticleContactCallbacksInterface {
public:
    virtual ~ParticleContactCallbacksInterface() = default;
    virtual void BeginParticleContact(LiquidSystem* system, LiquidContact* contact) = 0;
    virtual void EndParticleContact(b2Fixture* fixture, LiquidSystem* system, int index) = 0;
};

/// A contact listener that also hears liquids, and hands each touch to the callbacks that the drop carries.
class LiquidContactListener : public b2ContactListener {
public:
    virtual void BeginLiquidContact(LiquidSystem* system, LiquidContact* contact);
    virtual void EndLiquidContact(b2Fixture* fixture, LiquidSystem* system, int index);
};
