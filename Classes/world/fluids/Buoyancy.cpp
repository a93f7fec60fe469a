/*
 * Works out how much of each fixture lies under a straight surface and turns that into forces.
 * Step visits the solid fixtures of one awake dynamic body and asks ComputeSubmergedArea for the
 * wet area, centroid and outline. Uplift acts at the centroid, while drag and lift act edge by
 * edge on a polygon and drag and a braking torque on a circle. Depths are measured along the
 * normal and are positive below the surface.
 */
#include "world/fluids/Buoyancy.h"

#include <algorithm>
#include <cmath>

namespace {

Buoyancy::Submerged submergeCircle(const b2CircleShape& circle, const b2Vec2& normal, float offset,
                                   const b2Transform& transform) {
    Buoyancy::Submerged wet;
    const float radius = circle.m_radius;
    const b2Vec2 centre = b2Mul(transform, circle.m_p);
    const float depth = offset - b2Dot(normal, centre);
    if (depth < b2_epsilon - radius) return wet;

    wet.centroid = centre;
    // Wholly under: the full disc, with its centroid at the centre.
    if (depth > radius) {
        wet.area = b2_pi * radius * radius;
        return wet;
    }
    const float halfChord = std::sqrt(std::max(radius * radius - depth * depth, 0.0f));
    // Area of a circular segment. With the centre on the surface, depth is 0 and acos gives pi /
    // 2, which makes half the disc.
    wet.area =
        radius * radius * static_cast<float>(std::acos(-static_cast<double>(depth / radius))) + depth * halfChord;
    // The centroid sinks from the centre towards the wet side, by 4r / (3 pi) or about 0.42 r for
    // a half disc.
    if (wet.area > 0.0f) wet.centroid -= (2.0f / 3.0f * halfChord * halfChord * halfChord / wet.area) * normal;
    return wet;
}

// Sums a fan of triangles around the first vertex, weighting each centroid by its area. The
// corners must run counter-clockwise, as in Box2D polygons, or the area turns negative. A unit
// square gives two triangles of 0.5 and the centroid (0.5, 0.5). Fewer than three corners leave
// the area at 0.
void measureOutline(Buoyancy::Submerged& wet) {
    const b2Vec2 apex = wet.vertices[0];
    b2Vec2 moment = b2Vec2_zero;
    for (int i = 2; i < wet.vertexCount; ++i) {
        const b2Vec2 first = wet.vertices[i - 1] - apex;
        const b2Vec2 second = wet.vertices[i] - apex;
        const float area = 0.5f * b2Cross(first, second);
        wet.area += area;
        moment += (area / 3.0f) * (first + second);
    }
    if (wet.area > 0.0f) wet.centroid = apex + (1.0f / wet.area) * moment;
}

Buoyancy::Submerged submergePolygon(const b2PolygonShape& polygon, const b2Vec2& normal, float offset,
                                    const b2Transform& transform) {
    Buoyancy::Submerged wet;
    const auto add = [&wet](const b2Vec2& vertex) {
        if (wet.vertexCount < std::ssize(wet.vertices)) wet.vertices[wet.vertexCount++] = vertex;
    };
    for (int i = 0; i < polygon.m_count; ++i) {
        const b2Vec2 from = b2Mul(transform, polygon.m_vertices[i]);
        const b2Vec2 to = b2Mul(transform, polygon.m_vertices[(i + 1) % polygon.m_count]);
        const float fromDepth = offset - b2Dot(normal, from);
        const float toDepth = offset - b2Dot(normal, to);
        const bool fromIsWet = fromDepth > b2_epsilon;
        if (fromIsWet) add(from);
        // Where an edge crosses the surface, the crossing becomes a corner. Depths of 1 and -3 put
        // it a quarter of the way along. One depth is above the threshold and the other is not, so
        // the divisor cannot be 0.
        if (fromIsWet != (toDepth > b2_epsilon)) add(from + fromDepth / (fromDepth - toDepth) * (to - from));
    }
    if (wet.vertexCount > 0) measureOutline(wet);
    return wet;
}

}  // namespace

Buoyancy::Submerged Buoyancy::ComputeSubmergedArea(const b2Fixture* fixture, const b2Vec2& normal, float offset,
                                                   const b2Transform& transform) {
    switch (fixture->GetType()) {
        case b2Shape::e_circle:
            return submergeCircle(*static_cast<const b2CircleShape*>(fixture->GetShape()), normal, offset, transform);
        case b2Shape::e_polygon:
            return submergePolygon(*static_cast<const b2PolygonShape*>(fixture->GetShape()), normal, offset, transform);
        // Edges and chains enclose no area, so Step passes over them.
        default: return {};
    }
}

void Buoyancy::Step(b2Body* body) const {
    if (!body->IsAwake() || body->GetType() != b2_dynamicBody) return;

    for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (fixture->IsSensor()) continue;
        const Submerged wet = ComputeSubmergedArea(fixture, normal, offset, body->GetTransform());
        if (wet.area <= 0.0f) continue;

        // Uplift is the weight of the displaced fluid, turned round: density 1, 0.5 square metres
        // and gravity (0, -10) give (0, 5). Acting at the wet centroid, it can also turn a tilted
        // body.
        body->ApplyForce(-density * wet.area * world->GetGravity(), wet.centroid, true);
        if (wet.vertexCount == 0) resistCircle(body, wet);
        for (int i = 0; i < wet.vertexCount; ++i) {
            resistEdge(body, wet.vertices[i], wet.vertices[(i + 1) % wet.vertexCount]);
        }
    }
}

void Buoyancy::resistEdge(b2Body* body, const b2Vec2& from, const b2Vec2& to) const {
    const b2Vec2 middle = 0.5f * (from + to);
    b2Vec2 direction = body->GetLinearVelocityFromWorldPoint(middle) - velocity;
    const float speed = direction.Normalize();
    b2Vec2 edge = to - from;
    const float length = edge.Normalize();

    // The cross product is the outward normal of a counter-clockwise edge, so facing is positive
    // where the edge moves into the fluid.
    const float facing = b2Dot(b2Cross(edge, 1.0f), direction);
    if (facing < 0.0f) return;  // a trailing edge

    const float pressure = facing * length * density * speed * speed;
    // The limit holds for each edge, not for the body as a whole.
    body->ApplyForce(-std::min(pressure * linearDrag, maxDrag) * direction, middle, true);
    body->ApplyForce(std::min(pressure * b2Dot(edge, direction) * lift, maxLift) * direction.Skew(), middle, true);
}

void Buoyancy::resistCircle(b2Body* body, const Submerged& wet) const {
    b2Vec2 direction = body->GetLinearVelocityFromWorldPoint(wet.centroid) - velocity;
    const float speed = direction.Normalize();
    const float drag = std::min(linearDrag * density * wet.area * speed * speed, maxDrag);
    body->ApplyForce(-drag * direction, wet.centroid, true);

    if (body->GetMass() <= 0.0f) return;
    // A circle has no edges whose own motion would resist a spin, so a torque does it, in
    // proportion to the wet area.
    body->ApplyTorque(-angularDrag * body->GetAngularVelocity() * body->GetInertia() / body->GetMass() * wet.area,
                      true);
}
