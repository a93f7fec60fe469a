/*
 * Gathers shapes and settings in chained calls and creates Box2D objects only at the end, in addTo
 * for fixtures and in build for a whole body. Neither changes its builder, so one builder can
 * serve many bodies. Input that makes no usable shape gives a builder without shapes, which adds
 * no fixture. The free functions at the end work on bodies and fixtures that already exist.
 */
#include "physics/BodyBuilder.h"

#include "physics/ConvexPieces.h"

#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr float k_minHalfExtent = b2_linearSlop;  // Box2D aborts on a polygon without area

b2Filter toBox2d(const CollisionFilter& filter) {
    b2Filter converted;
    converted.categoryBits = filter.category;
    converted.maskBits = filter.mask;
    converted.groupIndex = filter.group;
    return converted;
}

b2PolygonShape boxShape(float halfWidth, float halfHeight, const b2Vec2& centre, float angle) {
    b2PolygonShape shape;
    // The sign of a size is ignored and a tiny one is raised to the minimum: a half width of -2
    // becomes 2, and 0 becomes b2_linearSlop.
    shape.SetAsBox(std::max(std::abs(halfWidth), k_minHalfExtent), std::max(std::abs(halfHeight), k_minHalfExtent),
                   centre, angle);
    return shape;
}

b2PolygonShape polygonShape(const Polygon& points) {
    b2PolygonShape shape;
    shape.Set(points.data(), static_cast<int>(points.size()));
    return shape;
}

}  // namespace

template <class Shape>
FixtureBuilder& FixtureBuilder::with(const Shape& shape) {
    // The builder keeps its own copy, so the caller's shape may go out of scope. Copies of the
    // builder share it through the pointer.
    shapes.push_back(std::make_shared<Shape>(shape));
    return *this;
}

FixtureBuilder FixtureBuilder::box(float halfWidth, float halfHeight, const b2Vec2& centre, float angle) {
    return FixtureBuilder().with(boxShape(halfWidth, halfHeight, centre, angle));
}

FixtureBuilder FixtureBuilder::circle(float radius, const b2Vec2& centre) {
    b2CircleShape shape;
    shape.m_radius = std::abs(radius);
    shape.m_p = centre;
    return FixtureBuilder().with(shape);
}

FixtureBuilder FixtureBuilder::polygon(const std::vector<b2Vec2>& points) {
    return isUsablePolygon(points) ? FixtureBuilder().with(polygonShape(points)) : FixtureBuilder();
}

FixtureBuilder FixtureBuilder::outline(const std::vector<b2Vec2>& points) {
    FixtureBuilder builder;
    // A Box2D polygon must be convex, so an outline with dents becomes several pieces and later as
    // many fixtures.
    for (const Polygon& piece : convexPieces(points)) builder.with(polygonShape(piece));
    return builder;
}

FixtureBuilder FixtureBuilder::edge(const b2Vec2& from, const b2Vec2& to) {
    // Ends this close together count as one point, and the result has no shape.
    if (b2Distance(from, to) <= b2_linearSlop) return {};
    b2EdgeShape shape;
    shape.SetTwoSided(from, to);
    return FixtureBuilder().with(shape);
}

FixtureBuilder& FixtureBuilder::density(float value) {
    // A negative density would give a negative mass, so it counts as 0.
    definition.density = std::max(value, 0.0f);
    return *this;
}

FixtureBuilder& FixtureBuilder::friction(float value) {
    definition.friction = value;
    return *this;
}

FixtureBuilder& FixtureBuilder::restitution(float value) {
    definition.restitution = value;
    return *this;
}

FixtureBuilder& FixtureBuilder::sensor(bool value) {
    definition.isSensor = value;
    return *this;
}

FixtureBuilder& FixtureBuilder::filter(const CollisionFilter& value) {
    definition.filter = toBox2d(value);
    return *this;
}

FixtureBuilder& FixtureBuilder::filter(COLLISION_CATEGORY category, COLLISION_MASK mask, COLLISION_GROUP group) {
    return filter({category, mask, group});
}

// Creates one fixture for each shape, all with the same settings, and returns the first, or null
// when there are no shapes.
b2Fixture* FixtureBuilder::addTo(b2Body* body) const {
    b2Fixture* first = nullptr;
    b2FixtureDef piece = definition;
    for (const auto& shape : shapes) {
        // Box2D clones the shape in CreateFixture, so this pointer has to last only for the call.
        piece.shape = shape.get();
        b2Fixture* fixture = body->CreateFixture(&piece);
        if (!first) first = fixture;
    }
    ensureMass(body);
    return first;
}

BodyBuilder::BodyBuilder(b2BodyType type, const b2Vec2& position, float angle) {
    definition.type = type;
    definition.position = position;
    definition.angle = angle;
}

BodyBuilder& BodyBuilder::fixedRotation(bool value) {
    definition.fixedRotation = value;
    return *this;
}

BodyBuilder& BodyBuilder::neverSleeps() {
    definition.allowSleep = false;
    return *this;
}

BodyBuilder& BodyBuilder::bullet(bool value) {
    definition.bullet = value;
    return *this;
}

BodyBuilder& BodyBuilder::gravityScale(float value) {
    definition.gravityScale = value;
    return *this;
}

BodyBuilder& BodyBuilder::linearDamping(float value) {
    // Box2D requires damping that is not negative; below zero it would speed the body up.
    definition.linearDamping = std::max(value, 0.0f);
    return *this;
}

BodyBuilder& BodyBuilder::angularDamping(float value) {
    definition.angularDamping = std::max(value, 0.0f);
    return *this;
}

BodyBuilder& BodyBuilder::fixture(const FixtureBuilder& value) {
    fixtures.push_back(value);
    return *this;
}

b2Body* BodyBuilder::build(b2World* world) const {
    b2Body* body = world->CreateBody(&definition);
    for (const FixtureBuilder& builder : fixtures) builder.addTo(body);
    // Covers a body without fixture builders, for which addTo has not run.
    ensureMass(body);
    return body;
}

// A dynamic body whose fixtures all have density 0, or that has none, gets a mass of 1. Its
// rotational inertia is 0, so forces move it but torque does not turn it. Static and kinematic
// bodies are left alone.
void ensureMass(b2Body* body) {
    if (body->GetType() != b2_dynamicBody || body->GetMass() > 0.0f) return;
    const b2MassData unitMass{1.0f, b2Vec2_zero, 0.0f};
    body->SetMassData(&unitMass);
}

// The fixture must hold a polygon, as the cast does not check. The shape is replaced in place, so
// the fixture keeps its filter and the body its old mass, even if the area has changed.
void resizeBox(b2Fixture* fixture, float halfWidth, float halfHeight, const b2Vec2& centre) {
    *static_cast<b2PolygonShape*>(fixture->GetShape()) = boxShape(halfWidth, halfHeight, centre, 0.0f);
    b2Body* body = fixture->GetBody();
    // Box2D forbids SetTransform during a world step, so resizeBox must not be called from a
    // contact callback.
    body->SetTransform(body->GetPosition(), body->GetAngle());  // brings the broad phase up to date
}

void setFilter(b2Fixture* fixture, const CollisionFilter& filter) {
    fixture->SetFilterData(toBox2d(filter));
}

void setMask(b2Fixture* fixture, COLLISION_MASK mask) {
    // Starts from the current filter so that category and group survive. SetFilterData then makes
    // Box2D check existing contacts against the new mask.
    b2Filter filter = fixture->GetFilterData();
    filter.maskBits = mask;
    fixture->SetFilterData(filter);
}
