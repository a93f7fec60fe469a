/*
 * Drops a ring of twelve balls, held together by a constant volume joint, onto a static box and
 * checks that it lands without losing its area.
 */
#include <gtest/gtest.h>

#include "physics/BodyBuilder.h"
#include "physics/ConstantVolumeJoint.h"

TEST(ConstantVolumeJointTest, ARingDroppedOnTheGroundKeepsItsArea) {
    constexpr int k_ballCount = 12;
    constexpr float k_step = 1.0f / 60;
    b2World world({0, -10});
    BodyBuilder(b2_staticBody).fixture(FixtureBuilder::box(20, 0.5f)).build(&world);
    ConstantVolumeJointDef def{.frequencyHz = 10, .dampingRatio = 1, .bodies = {}};
    for (int i = 0; i < k_ballCount; ++i) {
        const b2Vec2 place = b2Vec2(0, 3) + b2Rot(2 * b2_pi * i / k_ballCount).GetXAxis();
        def.bodies.push_back(
            BodyBuilder(b2_dynamicBody, place).fixture(FixtureBuilder::circle(0.1f).density(1)).build(&world));
    }

    {
        ConstantVolumeJoint joint(&def);
        for (int step = 0; step < 240; ++step) {
            // The joint's velocity work goes before the world's step and its position work after
            // it.
            joint.InitVelocityConstraints(k_step);
            joint.SolveVelocityConstraints();
            world.Step(k_step, 4, 1);
            joint.SolvePositionConstraints();
        }
        // The box's top is at 0.5, so a round ring rests around 0.5 + 0.1 + 1 = 1.6 and reaches
        // 2.6 at most.
        EXPECT_LT(def.bodies.front()->GetPosition().y, 2.6f);
        // Twelve corners at radius 1 enclose 12 / 2 * sin(30°) = 3.
        EXPECT_NEAR(joint.getArea(), 3, 0.1f);
    }
    EXPECT_EQ(world.GetJointCount(), 0);
}
