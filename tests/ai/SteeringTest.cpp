/*
 * Tests steering goals and waypoint routes without a physics world. The fixture is the delegate of
 * its own agent: the agent reads position, heading and speed from it and writes velocities back,
 * and run() moves the point by them. The expected values follow from the agent's limits, a speed
 * of 5 and a turning rate of 2, unless a test changes them.
 */
#include <gmock/gmock.h>

#include "ai/steering/Goals.h"
#include "core/Units.h"

namespace {

/// A point that simply goes where its agent steers it.
class SteeringTest : public ::testing::Test, public AgentDelegate {
public:
    void onTargetReached() override {}
    void onBlocked() override {}
    void onStop() override { moving = false; }
    void onMove() override { moving = true; }
    void onJump() override {}
    bool hitFloor() const override { return standing; }
    float getSpeedModifier() const override { return modifier; }
    b2Body* getMainBody() const override { return nullptr; }
    void setLinearVelocity(const b2Vec2& value) override { velocity = value; }
    void setAngularVelocity(float value) override { spin = value; }
    b2Vec2 getLinearVelocity() const override { return velocity; }
    float getAngularVelocity() const override { return spin; }
    float getWorldAngle() const override { return heading; }
    b2Vec2 getWorldPos() const override { return position; }

    // Stands in for the physics step: the agent sets velocity and spin first, and the point then
    // moves by them. After run(1) the velocity is thus the one chosen at the old position.
    void run(int steps) {
        for (int step = 0; step < steps; ++step) {
            agent.update(k_fixedStep);
            position += k_fixedStep * velocity;
            heading += k_fixedStep * spin;
        }
    }

    void expectVelocity(float x, float y) const {
        EXPECT_NEAR(velocity.x, x, 1e-3f);
        EXPECT_NEAR(velocity.y, y, 1e-3f);
    }

    Waypoint& addWaypoint(const b2Vec2& at, float pause = 0.0f) {
        // route owns the waypoints and the agent gets a plain pointer. The unique_ptr keeps the
        // address valid when the vector grows.
        Waypoint& waypoint = *route.emplace_back(std::make_unique<Waypoint>());
        waypoint.position = at;
        waypoint.pauseDuration = pause;
        agent.addWaypoint(&waypoint);
        return waypoint;
    }

    Agent agent{this, 5.0f, 2.0f};
    std::vector<std::unique_ptr<Waypoint>> route;
    b2Vec2 position{0.0f, 0.0f};
    b2Vec2 velocity{0.0f, 0.0f};
    float heading = 0.0f;
    float spin = 0.0f;
    float modifier = 1.0f;
    bool standing = true;
    bool moving = false;
};

TEST_F(SteeringTest, EnabledGoalsAreSummedByWeightAndCapped) {
    agent.addGoal<ReachVelocityGoal>(1.0f, b2Vec2(3.0f, 0.0f));
    auto* up = agent.addGoal<ReachVelocityGoal>(0.5f, b2Vec2(0.0f, 4.0f));
    agent.addGoal<ReachVelocityGoal>(1.0f, b2Vec2(1.0f, 1.0f))->setEnabled(false);
    run(1);
    // (3, 0) + 0.5 * (0, 4) = (3, 2), with the disabled goal left out. Further down, two goals of
    // 3 add up to 6 and are cut to 5.
    expectVelocity(3.0f, 2.0f);

    agent.removeGoal(up);
    agent.addGoal<ReachVelocityGoal>(1.0f, b2Vec2(3.0f, 0.0f));
    run(1);
    expectVelocity(5.0f, 0.0f);
}

TEST_F(SteeringTest, WalkingIsCappedAndLeavesFallsAlone) {
    modifier = 0.5f;
    velocity = {0.0f, -1.0f};
    agent.addGoal<ReachHorizontalVelocityGoal>(1.0f, 0.0f)->setTargetVelocity(-20.0f);
    standing = false;
    run(1);
    expectVelocity(0.0f, -1.0f);
    standing = true;
    run(1);
    // The wish for -20 is cut to 5 * 0.5 = 2.5, and the vertical speed is kept.
    expectVelocity(-2.5f, -1.0f);
}

TEST_F(SteeringTest, ArrivingSlowsInsideTheRadiusAndStopsOnTheTarget) {
    agent.addGoal<ArriveGoal>(1.0f, 2.0f, 0.0f)->setTargetPos({0.0f, 1.0f});
    run(1);
    // At distance 1 inside a radius of 2, the speed is 5 * 1 / 2 = 2.5.
    expectVelocity(0.0f, 2.5f);
    EXPECT_TRUE(moving);
    position = {0.0f, 1.0f};
    run(1);
    expectVelocity(0.0f, 0.0f);
    EXPECT_FALSE(moving);
}

TEST_F(SteeringTest, LookingTurnsTheShorterWayHoweverOftenTheBodyHasSpun) {
    agent.addGoal<LookAtGoal>(1.0f, 0.0f)->setTargetPos({0.0f, -1.0f});
    for (const float turns : {0.0f, 3.0f, -2.0f}) {
        // Straight down is 4.71 or, a turn less, -1.57. From 2.0 that is 2.71 upwards or 3.57
        // downwards, so the spin must be positive, whole turns added or not.
        heading = 2.0f + turns * 2.0f * b2_pi;
        run(1);
        EXPECT_FLOAT_EQ(spin, 2.0f);
        run(120);
        EXPECT_NEAR(std::sin(heading), -1.0f, 1e-3f);
    }
}

TEST_F(SteeringTest, LoopTypesDecideWhatFollowsTheLastWaypoint) {
    for (const float x : {0.0f, 2.0f, 4.0f}) addWaypoint({x, 0.0f});
    // Ping-pong gives the index at either end twice, because the call made there only turns the
    // direction round.
    const std::pair<loopType, std::vector<int>> cases[] = {
        {LoopTypeNone, {1, 2, 2, 2}}, {LoopTypeForward, {1, 2, 0, 1}}, {LoopTypePingPong, {1, 2, 2, 1, 0, 0, 1}}};
    for (const auto& [loop, indexes] : cases) {
        agent.setLoopType(loop);
        waypointIndex = 0;
        for (const int expected : indexes) {
            agent.getNextWaypoint();
            EXPECT_EQ(waypointIndex, expected) << "loop type " << loop;
        }
    }
}

TEST_F(SteeringTest, AFollowerRestsAtEachWaypointAndTwiceAtTheEndOfAPingPong) {
    for (const float x : {0.0f, 2.0f, 4.0f}) addWaypoint({x, 0.0f}, 1.0f);
    agent.setMaxSpeed(2.0f);
    agent.setLoopType(LoopTypePingPong);
    agent.addGoal<FollowPathGoal>(1.0f);
    run(30);
    // 60 steps make one second, which is also the length of each leg at speed 2 and of each rest.
    // The checks fall in the middle of these: at 1.5 seconds the point is halfway along the first
    // leg, at 4.5 and 5.5 in its two rests at x 4.
    for (const float x : {1.0f, 2.0f, 3.0f, 4.0f, 4.0f, 3.0f, 2.0f}) {
        run(60);
        EXPECT_NEAR(position.x, x, 0.15f);
    }
}

TEST_F(SteeringTest, ABadSavedIndexOrALostWaypointDoesNotDerailTheRoute) {
    addWaypoint({1.0f, 0.0f});
    Waypoint& last = addWaypoint({2.0f, 0.0f});
    waypointIndex = 99;
    waypointDir = 7;
    // Index 99 is pulled back to the last waypoint, and direction 7 to 1.
    EXPECT_EQ(agent.updateWaypoints(k_fixedStep), &last);
    EXPECT_EQ(waypointDir, 1);

    last.enabled = false;
    EXPECT_EQ(agent.updateWaypoints(k_fixedStep), nullptr);
    // Destroys the waypoint that last refers to. The agent must notice this and fall back to the
    // one that remains.
    route.pop_back();
    EXPECT_EQ(agent.updateWaypoints(k_fixedStep), route.front().get());
}

}
