/*
 * Plays small levels to check a rope, a cage hanging from it, a ladder and stairs by where the
 * player and objects end up. The rope tests share a level whose rope has had a second to settle.
 * Most of them then call grabTheMiddle(), which gets the player onto it by key input, and read his
 * joints and height as frames pass.
 */
#include "player/Character.h"
#include "tests/support/LevelTest.h"
#include "world/climbing/Rope.h"

namespace {

class RopeTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        start({.objects = {{"Rope", {8, 5}, {{"name", "rope"}}, {1, 2}}}});
        rope = find<Rope>("rope");
        runSeconds(1);
    }
    void grabTheMiddle() {
        movePlayer({8, 5});
        press(Key::Up);
        ASSERT_TRUE(runUntil([&] { return isHanging(); }, 10));
        release(Key::Up);
        runSeconds(0.5f);
    }
    // Any joint on the player's body counts as his grip, so this is only right while nothing else
    // is jointed to him.
    bool isHanging() { return player()->mainBody->GetJointList() != nullptr; }
    float height() { return player()->getWorldPos().y; }

    Rope* rope = nullptr;
};

TEST_F(RopeTest, IsClimbedKnotByKnotAndLeftAtTheBottom) {
    ASSERT_EQ(rope->getKnots().size(), 8u);
    EXPECT_NEAR(rope->getKnots().front()->GetPosition().y, 5.6f, 0.03f);
    EXPECT_NEAR(rope->getKnots().back()->GetPosition().y, 4.2f, 0.05f);

    grabTheMiddle();
    hold(Key::Up, 2);
    EXPECT_NEAR(height(), 5.6f, 0.05f);

    // Eight knots over 1.4 m lie 0.2 m apart. Going down 0.8 m in 40 frames makes ten frames a
    // knot, so after 66 the last one is not yet reached.
    press(Key::Down);
    runFrames(40);
    EXPECT_NEAR(height(), 4.8f, 0.1f);
    runFrames(26);
    EXPECT_TRUE(isHanging());
    EXPECT_TRUE(runUntil([&] { return !isHanging(); }, 10));
}

TEST_F(RopeTest, TheClimberFallsWhenMovedAwayOrWhenTheRopeGoes) {
    grabTheMiddle();
    player()->setLocalPos({12, 5}, true);
    EXPECT_FALSE(isHanging());
    runSeconds(1);

    grabTheMiddle();
    rope->noDrops = rope->destroyInTheNextTick = true;
    runSeconds(1);
    EXPECT_TRUE(player()->getActionableObjects().empty());
    hold(Key::Right, 0.5f);
    EXPECT_GT(player()->getWorldPos().x, 9);
}

TEST_F(RopeTest, ACageHangsFromItsRopeWhileThereIsOne) {
    GameObject* cage = spawn("Cage", {8, 3.7f});
    GameObject* stub = spawn("Rope", {12, 5}, {{"height", 0.2f}});
    cage->addLinkedObject(stub);
    cage->addLinkedObject(rope);
    rope->addLinkedObject(cage);
    runSeconds(2);
    EXPECT_NEAR(cage->getWorldPos().y, 3.7f, 0.15f);

    rope->destroyInTheNextTick = true;
    runSeconds(1);
    // The floor's top is at 1, so below 0 the cage has dropped through it and not just landed.
    EXPECT_LT(cage->getWorldPos().y, 0);
}

using StairsTest = LevelTest;

TEST_F(StairsTest, LeadUpThroughTheirTopAndDownAgain) {
    start({.objects = {{"Ladder", {3.5f, 2.5f}, {}, {1, 3}}, {"Stairs", {8.5f, 2.5f}, {}, {1, 3}}}});
    const GameObject* crate = spawn("Crate", {8.5f, 5});
    runFrames(20);
    hold(Key::Up, 3.5f);
    runSeconds(1);
    EXPECT_TRUE(player()->hitFloor());
    EXPECT_NEAR(player()->getWorldPos().y, 4.375f, 0.05f);

    hold(Key::Down, 1.5f);
    runSeconds(0.5f);
    EXPECT_TRUE(player()->isUsingStairs());
    EXPECT_LT(player()->getWorldPos().y, 3.5f);
    // The other flight's top at 4 still bears the crate, whose half height is 0.25.
    EXPECT_NEAR(crate->getWorldPos().y, 4.25f, 0.05f);

    hold(Key::Right, 0.6f);
    EXPECT_FALSE(player()->isUsingStairs());
}

}  // namespace
