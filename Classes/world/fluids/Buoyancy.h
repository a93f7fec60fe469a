#pragma once

#include <box2d/box2d.h>

#include <array>

/// The forces of a still fluid on the bodies in it: uplift, and drag and lift on whatever moves.
class Buoyancy {
public:
    /// The wet part of a fixture, in world coordinates. A circle has no outline.
    struct Submerged {
        float area = 0.0f;
        b2Vec2 centroid{0.0f, 0.0f};
        std::array<b2Vec2, b2_maxPolygonVertices + 1> vertices;  // cutting off a corner adds one
        int vertexCount = 0;
    };

    /// The part of a circle or polygon below the line of points p with dot(normal, p) = offset.
    static Submerged ComputeSubmergedArea(const b2Fixture* fixture, const b2Vec2& normal, float offset,
                                          const b2Transform& transform);

    /// Adds this step's forces to a body that is awake.
    void Step(b2Body* body) const;

    b2World* world = nullptr;
    b2Vec2 normal{0.0f, 1.0f};
    float offset = 0.0f;  // the surface level, metres
    float density = 0.0f;
    b2Vec2 velocity{0.0f, 0.0f};
    float linearDrag = 0.0f;
    float maxDrag = 0.0f;
    float angularDrag = 0.0f;
    float lift = 0.0f;
    float maxLift = 0.0f;

private:
    void resistEdge(b2Body* body, const b2Vec2& from, const b2Vec2& to) const;
    void resistCircle(b2Body* body, const Submerged& wet) const;
};
