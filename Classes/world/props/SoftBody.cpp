/*
 * Builds a disc from a rim of balls and a centre ball, joins them with springs, and hands the
 * bodies to the manager for destruction at its own end.
 */
#include "world/props/SoftBody.h"

#include <cmath>

#include "core/GameObjectManager.h"
#include "level/LevelGrid.h"
#include "physics/BodyBuilder.h"
#include "physics/Joints.h"

namespace {

constexpr Spring k_spring{10.0f, 0.5f};

b2Body* createBall(b2World* world, const b2Vec2& centre, float radius) {
    const auto ball =
        FixtureBuilder::circle(radius).friction(1.0f).restitution(0.05f).density(0.1f).filter(FILTER_ENEMY);
    return BodyBuilder(b2_dynamicBody, centre).fixture(ball).build(world);
}

void tie(b2Body* first, b2Body* second) {
    // The rest length is the distance at creation, so the disc starts without tension.
    const JointEnds ends{first, second};
    createSpringJoint(ends, ends.distance(), k_spring);
}

}  // namespace

SoftBody::SoftBody(b2World* world, const b2Vec2& centre) {
    // The balls of the rim just touch each other and, from inside, the disc's edge.
    const float radius = LevelGrid::s_tileEdge.height / 2;
    const float sine = std::sin(b2_pi / k_rimCount);
    // Neighbouring centres lie 2 * (radius - ballRadius) * sine apart, which must equal 2 *
    // ballRadius. For 16 balls the sine is about 0.195 and a ball 0.163 of the radius.
    const float ballRadius = radius * sine / (1.0f + sine);
    for (int i = 0; i < k_rimCount; ++i) {
        const b2Vec2 outwards = b2Rot(-2 * b2_pi * i / k_rimCount).GetYAxis();
        rimBodies[i] = createBall(world, centre + (radius - ballRadius) * outwards, ballRadius);
    }
    // This reaches half way to the rim's inner edge.
    centreBody = createBall(world, centre, radius / 2 - ballRadius);

    for (int i = 0; i < k_rimCount; ++i) {
        tie(rimBodies[i], rimBodies[(i + 1) % k_rimCount]);
        tie(rimBodies[i], centreBody);
    }
    // Half the count is enough: the spring from ball 0 to ball 8 serves both.
    for (int i = 0; i < k_rimCount / 2; ++i) tie(rimBodies[i], rimBodies[i + k_rimCount / 2]);
}

SoftBody::~SoftBody() {
    GameObjectManager* manager = GameObjectManager::getInstance();
    for (b2Body* ball : rimBodies) manager->destroyBody(ball, false);
    manager->destroyBody(centreBody, false);
}
