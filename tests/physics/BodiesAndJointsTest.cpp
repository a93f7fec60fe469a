/*
 * Checks the physics helpers against values worked out by hand, in a Box2D world with a gravity of
 * 10 downwards. Bodies come from the builders, joints hang them from a static ground body, and the
 * world is stepped until they have moved or settled. The other tests cover input Box2D cannot
 * take, changes queued until a batch ends, and the splitting of outlines into convex pieces.
 */
#include <gtest/gtest.h>

#include <random>

#include "core/Units.h"
#include "physics/BodyBuilder.h"
#include "physics/BodyQueue.h"
#include "physics/ConvexPieces.h"
#include "physics/Joints.h"
#include "physics/PhysicsFunctions.h"
#include "physics/Queries.h"

namespace {

class BodiesAndJoints : public testing::Test {
protected:
    b2Body* ball(const b2Vec2& position, float density = 1.0f) {
        return BodyBuilder(b2_dynamicBody, position)
            .fixture(FixtureBuilder::circle(0.25f).density(density))
            .build(&world);
    }
    void run(int steps) {
        while (steps-- > 0) world.Step(k_fixedStep, 8, 3);
    }

    // Declared before ground, whose initializer builds a body in this world; members are
    // initialized in the order of their declaration.
    b2World world{{0.0f, -10.0f}};
    b2Body* ground = BodyBuilder(b2_staticBody).build(&world);
};

}

TEST_F(BodiesAndJoints, ABodyWithoutDensityFliesThePredictedArc) {
    b2Body* body = ball({1, 2}, 0.0f);
    // The cap of 5 is what limits this: the wish for (30, 40) has length 50, so a body of mass 1
    // gets a tenth of it, (3, 4).
    applyImpulseToReachVelocity(body, {30, 40}, 5.0f);
    EXPECT_LT(b2Distance(body->GetLinearVelocity(), {3, 4}), 1e-5f);
    run(60);
    EXPECT_LT(b2Distance(body->GetPosition(), getTrajectoryPoint(&world, {1, 2}, {3, 4}, 60)), 1e-3f);
}

// A maxImpulse of 0 means no limit. The box has mass 1, so an impulse of 0.1 towards (3, 4) gives
// (0.06, 0.08), and the same amount as a turning impulse gives 0.1 * 6 = 0.6. Box2D's GetInertia
// refers to the body's origin, here 1/6 + 1, so the spin comes out right only with the inertia
// about the centre of mass.
TEST_F(BodiesAndJoints, OneImpulseReachesTheVelocityOrSpinAskedForUnlessItIsCapped) {
    const auto body = [this](b2BodyType type) {
        // Its centre of mass is a metre off its origin, as in a body made of parts.
        return BodyBuilder(type).fixture(FixtureBuilder::box(0.5f, 0.5f, {1, 0}).density(1)).build(&world);
    };
    struct Case {
        const char* what;
        b2BodyType type;
        float maxImpulse;
        b2Vec2 velocity;  // reached
        float spin;
    };
    const Case cases[] = {
        {"unlimited", b2_dynamicBody, 0, {3, 4}, 2},
        {"capped", b2_dynamicBody, 0.1f, {0.06f, 0.08f}, 0.1f / (1.0f / 6.0f)},  // a unit square's inertia is 1/6
        {"kinematic", b2_kinematicBody, 0, {0, 0}, 0},
    };
    for (const auto& [what, type, maxImpulse, velocity, spin] : cases) {
        b2Body* moved = body(type);
        applyImpulseToReachVelocity(moved, {3, 4}, maxImpulse);
        EXPECT_LT(b2Distance(moved->GetLinearVelocity(), velocity), 1e-5f) << what;
        b2Body* turned = body(type);
        applyAngularImpulseToReachAngularVelocity(turned, 2, maxImpulse);
        EXPECT_NEAR(turned->GetAngularVelocity(), spin, 1e-5f) << what;
    }
}

TEST_F(BodiesAndJoints, DegenerateShapesAndRaysDoNotAbort) {
    // These corners are almost in a row and enclose just 0.0005, too little for a polygon, so no
    // fixture is made.
    EXPECT_EQ(FixtureBuilder::polygon({{0, 0}, {1, 1}, {2, 2.001f}}).addTo(ground), nullptr);
    EXPECT_EQ(FixtureBuilder::edge({1, 1}, {1, 1}).addTo(ground), nullptr);
    BodyBuilder(b2_dynamicBody).fixture(FixtureBuilder::box(0, 0).density(1)).build(&world);
    // Box2D asserts on a ray without length, so the helper has to answer before it asks the world.
    EXPECT_FALSE(rayCastClosest(&world, {0, 0}, {0, 0}, [](b2Fixture*) { return true; }));
}

// The rope's ball starts at half its length and must fall to 2, whereas the rod holds its ball at
// exactly the length last set, whether longer or shorter than before.
TEST_F(BodiesAndJoints, ARopeIsSlackUntilTautAndARodCanBeResized) {
    b2Body* onRope = ball({0, -1});
    b2Body* onRod = ball({5, -1});
    createRopeJoint({ground, onRope}, 2.0f);
    b2DistanceJoint* rod = createRigidJoint({ground, onRod, {5, 0}}, 1.0f);
    for (const float length : {3.0f, 0.5f}) {
        setRigidLength(rod, length);
        // After 120 steps at rest the ball may be asleep, and a sleeping body would not follow the
        // new length.
        onRod->SetAwake(true);
        run(120);
        EXPECT_NEAR(onRod->GetPosition().y, -length, 0.02f);
    }
    EXPECT_NEAR(onRope->GetPosition().y, -2.0f, 0.02f);
}

TEST_F(BodiesAndJoints, SpringsSagAsTheirFrequencySays) {
    const Spring spring{1.0f, 1.0f};
    b2Body* hanging = ball({0, -1});
    b2Body* wheel = ball({5, 0});
    createSpringJoint({ground, hanging}, 1.0f, spring);
    createWheelJoint(ground, wheel, {0, 1}, spring);
    run(300);

    // At rest the spring carries the weight, so the sag is g / (2 * pi * f)^2 and the mass cancels
    // out. With f = 1 that is 10 / 39.48, about 0.253.
    const float sag = 10.0f / (4 * b2_pi * b2_pi);
    EXPECT_NEAR(hanging->GetPosition().y, -1 - sag, 0.01f);
    EXPECT_NEAR(wheel->GetPosition().y, -sag, 0.01f);
}

// The hold ends inside the batch, so its changes must go on waiting: the fixture is still there
// after the inner block. When the batch ends, the later switch to enabled wins, and a fixture
// queued twice is destroyed once. The body left without fixtures is expected to weigh 1, not 0.
TEST_F(BodiesAndJoints, QueuedChangesWaitAndTheLastSwitchWins) {
    b2Body* body = ball({0, 0});
    b2Fixture* fixture = body->GetFixtureList();
    {
        const BodyQueue::Batch batch;
        {
            const BodyQueue::Hold hold;
            BodyQueue::setEnabled(body, false);
            BodyQueue::destroyFixture(fixture);
            BodyQueue::destroyFixture(fixture);
        }
        BodyQueue::setEnabled(body, true);
        EXPECT_EQ(body->GetFixtureList(), fixture);
    }
    EXPECT_TRUE(body->IsEnabled());
    EXPECT_EQ(body->GetFixtureList(), nullptr);
    EXPECT_EQ(body->GetMass(), 1.0f);
}

TEST_F(BodiesAndJoints, ConvexPiecesCoverAnyOutline) {
    // A U shape of area 3 * 2 - 1 = 5, made awkward by a doubled corner, a point in the middle of
    // a straight side and a last point equal to the first.
    std::vector<Polygon> outlines = {
        {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {1, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 0}, {1.5f, 0}, {0, 0}}};
    std::mt19937 random(1);
    for (int corners = 3; corners < 40; ++corners) {
        Polygon& star = outlines.emplace_back();
        for (int i = 0; i < corners; ++i)
            star.push_back((2.0f + random() % 100 / 25.0f) * directionOf(2 * b2_pi * i / corners));
    }
    for (const Polygon& outline : outlines) {
        // At density 1 the mass equals the area, so a gap or an overlap between the pieces shows
        // as a wrong mass. Half a percent is allowed, 0.025 for the U.
        const auto pieces = FixtureBuilder::outline(outline).density(1.0f);
        const float area = std::abs(signedArea(outline));
        EXPECT_NEAR(BodyBuilder(b2_dynamicBody).fixture(pieces).build(&world)->GetMass(), area, area / 200);
    }
    EXPECT_EQ(convexPieces({{0, 0}, {2, 0}, {3, 1}, {2, 2}, {0, 2}}).size(), 1u);
    EXPECT_TRUE(convexPieces({{0, 0}, {1, 0}}).empty());
}
