#pragma once

#include "core/CollisionFilters.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <memory>
#include <vector>

/// Describes a fixture: FixtureBuilder::circle(0.5f).density(1).filter(FILTER_ENEMY).addTo(body).
/// It starts solid, with density 0, friction 0.2, restitution 0 and the default filter.
class FixtureBuilder {
public:
    static FixtureBuilder box(float halfWidth, float halfHeight, const b2Vec2& centre = b2Vec2_zero,
                              float angle = 0.0f);
    /// By its full width and height.
    static FixtureBuilder box(const b2Vec2& size) { return box(size.x / 2, size.y / 2); }
    static FixtureBuilder circle(float radius, const b2Vec2& centre = b2Vec2_zero);

    /// The convex hull of three to eight points. Points without an area make no fixture.
    static FixtureBuilder polygon(const std::vector<b2Vec2>& points);

    /// Any simple outline, as one fixture for each of its convex pieces.
    static FixtureBuilder outline(const std::vector<b2Vec2>& points);

    /// Solid from both sides. Two points that coincide make no fixture.
    static FixtureBuilder edge(const b2Vec2& from, const b2Vec2& to);

    FixtureBuilder& density(float value);
    FixtureBuilder& friction(float value);
    FixtureBuilder& restitution(float value);
    FixtureBuilder& sensor(bool value = true);
    FixtureBuilder& filter(const CollisionFilter& value);
    FixtureBuilder& filter(COLLISION_CATEGORY category, COLLISION_MASK mask, COLLISION_GROUP group = GROUP_NONE);

    /// Returns the first fixture made, or null.
    b2Fixture* addTo(b2Body* body) const;

private:
    template <class Shape>
    FixtureBuilder& with(const Shape& shape);

    std::vector<std::shared_ptr<const b2Shape>> shapes;
    b2FixtureDef definition;
};

/// Describes a body: BodyBuilder(b2_dynamicBody, position).fixedRotation().fixture(...).build(world).
class BodyBuilder {
public:
    explicit BodyBuilder(b2BodyType type, const b2Vec2& position = b2Vec2_zero, float angle = 0.0f);

    BodyBuilder& fixedRotation(bool value = true);
    BodyBuilder& neverSleeps();
    BodyBuilder& bullet(bool value = true);
    BodyBuilder& gravityScale(float value);
    BodyBuilder& linearDamping(float value);
    BodyBuilder& angularDamping(float value);
    BodyBuilder& fixture(const FixtureBuilder& value);

    b2Body* build(b2World* world) const;

private:
    b2BodyDef definition;
    std::vector<FixtureBuilder> fixtures;
};

/// Gives a dynamic body without density the mass 1; Box2D would leave it hanging in the air. The builders see to this,
/// but SetFixedRotation, SetType and ResetMassData undo it.
void ensureMass(b2Body* body);

/// Reshapes a box fixture without ending its contacts. Not inside a physics callback.
void resizeBox(b2Fixture* fixture, float halfWidth, float halfHeight, const b2Vec2& centre = b2Vec2_zero);

// Filters may be changed at any time, even inside a contact.
void setFilter(b2Fixture* fixture, const CollisionFilter& filter);
void setMask(b2Fixture* fixture, COLLISION_MASK mask);
