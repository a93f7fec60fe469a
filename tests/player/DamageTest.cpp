/*
 * Hurts the player by a hit, a fall and a lack of air, and checks what he loses, how long he is
 * protected and what his view shows. The tests drive a running level frame by frame, so the
 * expected times are frame counts with a small tolerance.
 */
#include "tests/player/PlayerTest.h"
#include "views/player/CharacterRenderer.h"

namespace {

using DamageTest = PlayerTest;

TEST_F(DamageTest, AHitKnocksHimBackAndProtectsHimForAWhile) {
    begin();
    Ammo* attacker = fire("Bullet", {20, 8}, {3, 0});
    ASSERT_TRUE(player()->hurt(30, attacker));
    EXPECT_NEAR(velocity().x, 3.0f, 0.001f);
    EXPECT_NEAR(velocity().y, 10.75f, 0.001f);

    ASSERT_TRUE(runUntilState("HURT", 1));
    EXPECT_NEAR(framesUntil([&] { return !inState("HURT"); }), 30, 1);
    runFrames(29);
    // These 29 frames and the 30 or so that follow make up the protection after HURT. Until it
    // ends neither hurt nor kill may take anything, so his life stays at 100 - 30 = 70.
    EXPECT_FALSE(player()->hurt(30, nullptr));
    player()->kill(nullptr);
    EXPECT_EQ(player()->life, 70.0f);
    EXPECT_EQ(player()->feetFixture->GetFilterData().maskBits, 0xFFE3);
    EXPECT_FALSE(player()->renderer->energyBall) << "only the power-up shows the ball";

    EXPECT_NEAR(framesUntil([&] { return !player()->godMode; }), 30, 1);
    EXPECT_EQ(player()->mainFixture->GetFilterData().maskBits, 0xFFEB);
}

TEST_F(DamageTest, ALongFallKillsHimAndRespawnRestoresOnlyHisView) {
    TestMap shaft{.rows = std::vector<std::string>(28, "#     #")};
    shaft.rows.insert(shaft.rows.end(), {"#  P  #", "#######"});
    begin(shaft);
    // A drop of 19 metres costs him nothing, one of 22 kills him.
    movePlayer({3.5f, k_standingY + 19});
    ASSERT_TRUE(runUntilState("LAND"));
    EXPECT_EQ(player()->life, 100.0f);

    movePlayer({3.5f, k_standingY + 22});
    ASSERT_TRUE(runUntil([&] { return player()->deadFlag; }));
    EXPECT_FALSE(player()->enable);
    EXPECT_FALSE(player()->renderer);

    player()->respawn({2, 2});
    EXPECT_TRUE(player()->renderer);
    EXPECT_EQ(player()->life, 0.0f);
}

TEST_F(DamageTest, HisBreathRunsOutUnderWaterAndComesBackAtOnce) {
    // The lid keeps him from floating up.
    begin({.rows = {"#######    ", "#     #    ", "#     #  P ", "###########"},
           .objects = {{"Water", {3.5f, 2.5f}, {}, {5, 3}}}});
    const Components::CharacterRenderer* view = player()->renderer;
    movePlayer({3.5f, 1.5f});
    runFrames(600);
    // Six hundred frames use up 30 percent, so a full breath lasts 600 / 0.3 = 2000 frames. The
    // last dive takes that long only because surfacing refilled him.
    EXPECT_NEAR(view->oxygenGauge.bar->getPercent(), 70.0f, 0.2f);
    EXPECT_TRUE(view->oxygenGauge.bar->isVisible() && view->bubbles->isVisible());

    movePlayer({9.5f, 1.5f});
    runFrames(2);
    EXPECT_EQ(player()->oxygen, 1.0f);
    EXPECT_FALSE(view->oxygenGauge.frame->isVisible() || view->bubbles->isVisible());

    movePlayer({3.5f, 1.5f});
    EXPECT_NEAR(framesUntil([&] { return player()->deadFlag; }), 2000, 2);
}

}
