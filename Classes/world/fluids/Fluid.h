#pragma once

#include "core/GameObject.h"
#include "world/fluids/Buoyancy.h"

namespace Components {
class FluidRenderer;
}

/// A rectangle of water or, when it deals damage, of lava. It floats and slows the bodies in it.
class Fluid : public GameObject {
public:
    Fluid(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void setRect(const b2Vec2& centre, const b2Vec2& newSize);
    /// Moves the surface to a level over that many seconds; the bottom stays.
    void changeHeight(float targetLevel, float duration);
    /// A negative strength pushes the surface down.
    void splash(const b2Vec2& point, float strength);
    /// For a body that is about to be destroyed.
    void forgetBody(const b2Body* body);
    bool isLava() const { return damage > 0.0f; }

    void fixedUpdate(float dt) override;
    void update(float dt) override;
    void onGameSerializationFinished(int token) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

    float surfaceY = 0.0f;
    b2Vec2 size{0.0f, 0.0f};  ///< metres
    Components::FluidRenderer* renderer = nullptr;

private:
    struct Immersion {
        b2Body* body;
        int fixtureCount;
    };

    void createTrigger();
    void moveSurfaceTo(float level);
    b2Body* swimmerOf(b2Contact* contact) const;
    std::vector<Immersion>::iterator findImmersion(const b2Body* body);
    void welcome(b2Body* body, const b2Vec2& point);

    Buoyancy buoyancy;
    std::vector<Immersion> bodiesInside;
    float targetDesiredHeight = 0.0f;
    float changeStartLevel = 0.0f;
    float changeStartTime = 0.0f;
    float changeDuration = 0.0f;  // 0 while the surface rests
};
