/*
 * Steps drops of liquid through a Box2D world of thin edges and checks how they settle, expire and
 * report contacts. The fixture itself is the callback object handed to a drop: contacts arrive
 * through the world's listener and are collected in begun and ended.
 */
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include "physics/LiquidSystem.h"

namespace {
constexpr float k_step = 1.0f / 60.0f;

class LiquidSystemTest : public testing::Test, public ParticleContactCallbacksInterface {
protected:
    LiquidSystemTest() { world.SetContactListener(&listener); }

    b2Fixture* addEdge(b2Vec2 from, b2Vec2 to) {
        b2BodyDef definition;
        b2EdgeShape edge;
        edge.SetTwoSided(from, to);
        return world.CreateBody(&definition)->CreateFixture(&edge, 0.0f);
    }

    static void run(LiquidSystem& liquid, int steps) {
        for (int i = 0; i < steps; ++i) liquid.step(k_step);
    }

    void BeginParticleContact(LiquidSystem*, LiquidContact* contact) override { begun.push_back(*contact); }
    void EndParticleContact(b2Fixture*, LiquidSystem*, int) override { ++ended; }

    // Declared before the world, which keeps a pointer to it, so it is destroyed after the world.
    LiquidContactListener listener;
    b2World world{{0.0f, -10.0f}};
    std::vector<LiquidContact> begun;
    int ended = 0;
};

TEST_F(LiquidSystemTest, BurstsFromOnePointSettleIntoAPoolInsideAThinBasin) {
    addEdge({-2, 0}, {2, 0});
    addEdge({-2, 0}, {-2, 30});
    addEdge({2, 0}, {2, 30});
    LiquidSystem water(&world, {.maxCount = 300});
    // The lifetime of 30 s outlasts the 600 steps, which are 10 s, so no drop expires.
    for (int i = 0; i < 300; ++i) water.createParticle({0, 1}, {i % 11 * 0.5f - 2.5f, i % 9 * 1.0f}, 30.0f);
    run(water, 600);

    float top = 0.0f;
    for (int i = 0; i < water.getParticleCount(); ++i) {
        EXPECT_GT(water.getPosition(i).y, 0.0f);
        EXPECT_LT(std::abs(water.getPosition(i).x), 2.0f);
        EXPECT_LT(water.getVelocity(i).Length(), 0.5f);
        top = std::max(top, water.getPosition(i).y);
    }
    EXPECT_GT(top, 0.25f) << "the drops keep a volume";
    EXPECT_LT(top, 1.0f);
}

// With room for two, the third drop pushes out the one at x = 1. Each drop lives for x seconds, so
// after 120 steps, or 2 s, only the last remains.
TEST_F(LiquidSystemTest, OldestDropsGoFirstByAgeOrToMakeRoom) {
    LiquidSystem liquid(&world, {.maxCount = 2});
    for (const float x : {1.0f, 2.0f, 3.0f}) liquid.createParticle({x, 0}, {0, 0}, x);
    ASSERT_EQ(liquid.getParticleCount(), 2);
    EXPECT_EQ(liquid.getPosition(0).x, 2.0f);
    run(liquid, 120);
    ASSERT_EQ(liquid.getParticleCount(), 1);
    EXPECT_EQ(liquid.getPosition(0).x, 3.0f);
}

// At 20 per second the drop moves a third of a unit in a step, so it could jump over a thin edge
// if only its end points were tested. Resting on the ledge must not report further touches.
TEST_F(LiquidSystemTest, AFastDropPassesSensorsAndReportsEachTouchOnce) {
    addEdge({-9, 1}, {9, 1})->SetSensor(true);
    b2Fixture* ledge = addEdge({-1, 0}, {1, 0});
    LiquidSystem blood(&world, {.maxCount = 1});
    blood.createParticle({0, 2}, {0, -20}, 9.0f, this);
    run(blood, 60);

    ASSERT_EQ(begun.size(), 1u);
    EXPECT_EQ(begun[0].fixture, ledge);
    EXPECT_NEAR(begun[0].normal.y, -1.0f, 1e-3f);
    EXPECT_LT(begun[0].velocity.y, -20.0f);
    EXPECT_NEAR(blood.getPosition(0).y, blood.getRadius(), 1e-3f);

    // Lowering the ledge by 0.05 pulls it away from the resting drop, and one step is enough to
    // report the end.
    ledge->GetBody()->SetTransform({0, -0.05f}, 0.0f);
    run(blood, 1);
    EXPECT_EQ(ended, 1);
}
}  // namespace
