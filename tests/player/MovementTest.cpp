/*
 * Steers the player with key presses and checks the states he passes through, his speed and how
 * high or far he gets. The helpers in the fixture measure a jump and a long push, and the push
 * tests repeat theirs for three starting distances. Keys stay down until they are released, so the
 * order of presses and releases is part of each case. Speeds are compared closely, since the
 * simulation advances in fixed steps.
 */
#include "level/LevelGrid.h"
#include "physics/BodyBuilder.h"
#include "physics/BodyQueue.h"
#include "tests/player/PlayerTest.h"

namespace {

class MovementTest : public PlayerTest {
protected:
    /// How far above the start he gets before he lands again.
    float apex() {
        float top = position().y;
        // The condition runs once per frame, so it also serves to sample the height. He must have
        // left the ground before the call, or a LAND still going on would end it at once.
        runUntil([&] {
            top = std::max(top, position().y);
            return inState("LAND");
        });
        return top - k_standingY;
    }

    /// Where a body of that half width stands against his right side.
    b2Vec2 frontOfHim(float halfWidth) {
        // Half of halfHeight serves as his half width. The body's centre lies its own half width
        // above the floor, so a square body starts out resting on it.
        return {position().x + player()->halfHeight / 2 + halfWidth + k_skin, k_floorTop + halfWidth};
    }

    /// Whether he sets off against it or runs into it, he leans into the body and pushes it along at about his
    /// pushing pace, without knocking it ahead.
    void expectSteadyPush(b2Body* body) {
        runSeconds(0.5f);
        press(Key::Right);
        ASSERT_TRUE(runUntilState("PUSH", k_framesToReachIt));
        for (int frame = 0; frame < k_pushFrames; ++frame) {
            // The speed is checked after every single frame, because a knock that sends the body
            // ahead would be lost in an average or in the final value.
            runFrames(1);
            ASSERT_TRUE(inState("PUSH")) << "frame " << frame;
            ASSERT_LE(body->GetLinearVelocity().x, k_pushPace + 0.01f) << "frame " << frame;
        }
        // The body must still be moving at the end, at more than 0.7 * 1.75 = 1.225.
        EXPECT_GT(body->GetLinearVelocity().x, 0.7f * k_pushPace);
    }

private:
    static constexpr float k_floorTop = 1.0f;  // of the arena
    static constexpr float k_skin = 0.01f;     // metres, a box's polygon radius: the two skins overlap by one
    static constexpr float k_pushPace = 1.75f;
    static constexpr int k_pushFrames = 300;
    static constexpr int k_framesToReachIt = 60;
};

TEST_F(MovementTest, RunsUpToSpeedInFiveStepsAndTurnsUnlessShooting) {
    begin();
    press(Key::Right);
    ASSERT_TRUE(runUntilState("WALK"));
    // Each step adds 1.39, and the last is cut short: 5.77 + 1.39 = 7.16 is held at the top speed
    // of 7.
    for (float expected : {1.6f, 2.99f, 4.38f, 5.77f, 7.0f}) {
        runFrames(1);
        EXPECT_NEAR(velocity().x, expected, 0.02f);
    }
    const float from = position().x;
    runSeconds(1.0f);
    EXPECT_NEAR(position().x - from, 6.79f, 0.02f);

    release(Key::Right);
    // Shoot has to go down before Left. He then moves left with his face still to the right, and
    // turns only once he stops shooting.
    press(Key::Shoot);
    press(Key::Left);
    runFrames(5);
    EXPECT_FALSE(player()->flipped);
    release(Key::Shoot);
    runFrames(2);
    EXPECT_TRUE(player()->flipped);
}

TEST_F(MovementTest, JumpsAsHighAsTheButtonIsHeld) {
    begin();
    press(Key::Jump);
    EXPECT_NEAR(apex(), 3.43f, 0.03f);
    runSeconds(0.5f);
    EXPECT_TRUE(inState("IDLE")) << "a button that is still held must not jump again";
    release(Key::Jump);
    // One frame with the button up lets the next press count as a new one.
    runFrames(1);

    press(Key::Jump);
    ASSERT_TRUE(runUntilState("JUMP"));
    runFrames(5);
    // Letting go after five frames cuts the jump from 3.43 metres to 0.87.
    release(Key::Jump);
    EXPECT_NEAR(apex(), 0.87f, 0.03f);
}

TEST_F(MovementTest, HasOneJumpInTheAirAndNoMore) {
    begin();
    for (bool granted : {true, true, false}) {
        press(Key::Jump);
        EXPECT_EQ(runUntilState("JUMP", 3), granted);
        // A JUMP that is still going on would also satisfy runUntilState, so the 24 frames have to
        // carry him out of that state before the next press. Otherwise the third press would seem
        // to be granted.
        runFrames(granted ? 24 : 0);
        release(Key::Jump);
        runFrames(2);
    }
}

TEST_F(MovementTest, ClingsToAWallAndLeapsOffIt) {
    begin(
        {.rows = {"#     ", "#     ", "#     ", "#     ", "#     ", "#     ", "#     ", "#     ", "# P   ", "######"}});
    press(Key::Left);
    runSeconds(1.0f);
    EXPECT_TRUE(inState("IDLE")) << "he does not run on the spot against a wall";

    press(Key::Jump);
    ASSERT_TRUE(runUntilState("CLIMB"));
    release(Key::Jump);
    runFrames(30);
    EXPECT_NEAR(velocity().y, -0.3f, 0.001f);

    press(Key::Jump);
    ASSERT_TRUE(runUntilState("JUMP_WALL", 3));
    EXPECT_NEAR(velocity().y, 16.125f, 0.001f);
    // Left is held all the time. While he rises faster than 10.75 it has no effect and he keeps
    // his 3.75 away from the wall, and below that it slows him at once.
    while (velocity().y > 10.75f) {
        EXPECT_NEAR(velocity().x, 3.75f, 0.001f);
        runFrames(1);
    }
    EXPECT_LT(velocity().x, 3.0f);
}

TEST_F(MovementTest, PushesALooseBlockAndSurvivesItsRemoval) {
    begin();
    b2Body* block = BodyBuilder(b2_dynamicBody, {5.0f, 1.5f})
                        .fixedRotation()
                        .fixture(FixtureBuilder::box(0.5f, 0.5f).density(2.0f))
                        .build(objects().world);
    press(Key::Right);
    ASSERT_TRUE(runUntilState("PUSH"));
    ASSERT_TRUE(runUntil([&] { return block->GetPosition().x > 5.5f && inState("PUSH"); }));
    runFrames(10);
    EXPECT_LE(velocity().x, 1.76f);
    // The block disappears while he leans on it with Right still held. He has to drop the contact
    // and walk on within three frames.
    objects().destroyBody(block, false);
    EXPECT_TRUE(runUntilState("WALK", 3));
}

/// Metres between him and the body when he sets off.
class PushTest : public MovementTest, public testing::WithParamInterface<float> {
protected:
    b2Vec2 aheadOfHim(float halfWidth) { return frontOfHim(halfWidth) + b2Vec2(GetParam(), 0.0f); }
};

TEST_P(PushTest, PushesACrateSteadily) {
    begin();
    const float halfEdge = LevelGrid::s_tileEdge.width / 2;
    expectSteadyPush(spawn("Crate", aheadOfHim(halfEdge))->mainBody);
}

TEST_P(PushTest, PushesAHeavyBlockSteadily) {
    begin();
    // The block is one metre square, so its mass is 1 * 1 * 2 = 2. With its rotation fixed it
    // slides and cannot tip over.
    expectSteadyPush(BodyBuilder(b2_dynamicBody, aheadOfHim(0.5f))
                         .fixedRotation()
                         .fixture(FixtureBuilder::box(0.5f, 0.5f).density(2.0f))
                         .build(objects().world));
}

// He starts touching the body, then with a gap too short to reach full speed, then with a run-up
// that brings him to it at 7.
INSTANTIATE_TEST_SUITE_P(FromRestOrRunning, PushTest, testing::Values(0.0f, 0.06f, 2.5f));

TEST_F(MovementTest, SwimsUpAfterClimbingDownStairsIntoWater) {
    begin({.objects = {{"Water", {12, 2.5f}, {}, {6, 3}}, {"Stairs", {12, 4.5f}, {}, {1, 7}}}});
    movePlayer({12, 5});
    press(Key::Down);
    ASSERT_TRUE(runUntilState("CLIMB_STAIRS"));
    runFrames(5);
    EXPECT_NEAR(velocity().y, -1.0f, 0.01f);
    ASSERT_TRUE(runUntilState("SWIM"));
    // On the stairs he sinks at a steady 1. The normal gravity scale must be back as soon as he
    // swims, whatever the climb did to it.
    EXPECT_EQ(player()->mainBody->GetGravityScale(), 1.0f);

    runSeconds(2.0f);
    release(Key::Down);
    press(Key::Up);
    EXPECT_TRUE(runUntil([&] { return !player()->inFluid; }));
}

TEST_F(MovementTest, FallsFromARopeThatIsRemoved) {
    begin();
    GameObject* rope = spawn("Rope", {10, 6}, {{"width", 1.0f}, {"height", 4.0f}});
    runFrames(1);
    movePlayer({10, 5.5f});
    press(Key::Up);
    ASSERT_TRUE(runUntilState("CLIMB_ROPE", 30));
    release(Key::Up);
    // He hangs on the rope when it is destroyed, so he must let go of it by himself and fall to
    // the ground.
    rope->destroyInTheNextTick = true;
    EXPECT_TRUE(runUntilState("LAND"));
}

TEST_F(MovementTest, AMoveAskedForInsideAContactIsNotLost) {
    begin();
    {
        // Box2D does not let a body be moved while its world is locked, as it is during a contact
        // callback. The hold stands in for such a callback, and the move has to be carried out
        // after it ends.
        const BodyQueue::Hold insideAContact;
        player()->setLocalPos({12, 3}, true);
    }
    runFrames(1);
    EXPECT_NEAR(position().x, 12.0f, 0.01f);
}

}
