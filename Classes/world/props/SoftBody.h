#pragma once

#include <box2d/b2_world.h>

#include <array>

#include "core/NonCopiable.h"

/// A wobbly disc: a ring of small balls, sprung to each other, to a ball at the centre and across.
class SoftBody : NonCopiable {
public:
    static constexpr int k_rimCount = 16;

    SoftBody(b2World* world, const b2Vec2& centre);
    ~SoftBody();

    b2Body* getCentreBody() const { return centreBody; }
    /// Clockwise from the top.
    const std::array<b2Body*, k_rimCount>& getRimBodies() const { return rimBodies; }

private:
    std::array<b2Body*, k_rimCount> rimBodies{};
    b2Body* centreBody = nullptr;
};
