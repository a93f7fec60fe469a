#pragma once

#include "core/Component.h"

class b2World;

namespace Components {

/// An object's eyes: a ray along its facing, swept up and down so that it scans a cone.
class ViewComponent : public Component {
public:
    static constexpr float VIEW_DISTANCE = 10.0f;        // metres
    static constexpr float VIEW_FREQ = 2.0f;             // sweeps a second
    static constexpr float VIEW_AMPLITUDE = 0.5235988f;  // radians

    /// Objects outside the category mask are looked through, unless they cast shadows. No body means the main body.
    ViewComponent(GameObject* owner, b2World* world, float viewDistance, float frequency, float amplitude,
                  int categoryMask, b2Body* body = nullptr);

    void fixedUpdate(float dt) override;
    void debugDraw(GLESRenderer* renderer) override;

    /// Casts the swept ray along the owner's facing.
    void lineOfSightTest();

    /// Casts it along the body's x axis, whatever the facing.
    void lineOfSightTest(float length);
    void lineOfSightTest(const b2Vec2& from, const b2Vec2& direction, float length);

    /// The last cast ended on that object.
    bool sees(const GameObject* object) const;

    bool hit = false;
    engine::Weak<GameObject> hitObject;  ///< null for level geometry; a miss keeps the old value
    b2Vec2 hitObjectPos{0.0f, 0.0f};
    b2Vec2 rayStart{0.0f, 0.0f};
    b2Vec2 rayEnd{0.0f, 0.0f};  ///< the point hit, if any
    float angle = 0.0f;         ///< of the sweep
    float viewDistance;
    float amplitude;

private:
    bool canSee(const b2Fixture* fixture) const;
    void castSwept(float facing, float length);

    b2World* world;
    b2Body* body;
    float angularFrequency;
    int categoryMask;
};

}  // namespace Components
