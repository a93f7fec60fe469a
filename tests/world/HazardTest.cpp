/*
 * Runs each hazard in a small level and checks when and whom it kills. diesWithin() waits for the
 * player's death and framesUntil() counts frames up to an event, at 60 frames a second, so many
 * expected numbers follow from the delays given. The waits add up: a diesWithin() that gives false
 * has used its whole time.
 */
#include "core/Units.h"
#include "level/LevelManager.h"
#include "player/Character.h"
#include "tests/support/LevelTest.h"
#include "world/hazards/Masher.h"

namespace {

class HazardTest : public LevelTest {
protected:
    bool diesWithin(float seconds) {
        return runUntil([&] { return player()->deadFlag; }, static_cast<int>(seconds * 60));
    }
    // The condition is tested before each frame, so the result is 0 if it already holds and 1000
    // if it never does.
    int framesUntil(const std::function<bool()>& condition) {
        int frames = 0;
        for (; frames < 1000 && !condition(); ++frames) runFrames(1);
        return frames;
    }
};

TEST_F(HazardTest, SpikesSnapToQuarterTurns) {
    start();
    // This is not rounding to the nearest quarter: 100 goes up to 180 and 190 to 270, while 359
    // goes back to 270.
    for (const auto& [placed, snapped] :
         {std::pair{-30.0f, 0.0f}, {5, 0}, {89, 90}, {100, 180}, {190, 270}, {359, 270}}) {
        EXPECT_NEAR(toDegrees(spawn("Spike", {10, 5}, {{"angle", placed}})->getWorldAngle()), snapped, 0.01f) << placed;
    }
}

TEST_F(HazardTest, ARetractableSpikeKillsOnlyWhileOutEvenASleepingCrate) {
    start();
    GameObject* spike = spawn("RetractableSpike", {10, 1.5f}, {{"delay", 4.0f}, {"initialTime", 1.0f}});
    const engine::Weak<GameObject> crate = spawn("Crate", {10, 1.25f});
    spike->setEnable(false);
    spike->setEnable(true);
    // A delay of 4 s with 1 s already spent leaves 3 s, or 180 frames. Switching the spike off and
    // on beforehand must not change that.
    EXPECT_NEAR(framesUntil([&] { return !crate; }), 181, 2);
    EXPECT_NEAR(framesUntil([&] { return !spike->mainBody->IsEnabled(); }), 23, 2);
}

TEST_F(HazardTest, SawsAndMinesTravelAndKill) {
    for (const std::string type : {"RadialSaw", "Mine"}) {
        start({.objects = {{type, {7, 1.5f}, {{"name", "hazard"}, {"waypoints", "goal"}}},
                           {"Waypoint", {2, 1.5f}, {{"name", "goal"}}}},
               .file = type + ".tmx"});
        EXPECT_FALSE(diesWithin(1)) << type;
        EXPECT_TRUE(diesWithin(1)) << type;
        runFrames(2);
        EXPECT_EQ(!find("hazard"), type == "Mine");
    }
}

TEST_F(HazardTest, AHammerKillsThePlayerButNotACrate) {
    start({.objects = {{"Hammer", {3.5f, 2.6f}}, {"Hammer", {9.5f, 2.6f}}}});
    const engine::Weak<GameObject> crate = spawn("Crate", {9.5f, 1.25f});
    EXPECT_FALSE(diesWithin(1.5f));
    EXPECT_TRUE(diesWithin(1.5f));
    runSeconds(0.5f);
    ASSERT_TRUE(crate);
    EXPECT_GT(crate->getWorldPos().x, 9.6f);
}

TEST_F(HazardTest, ASpikeBlockDartsUpToAWallAndReturns) {
    start({.rows = {"#              #", "#  P  #        #", "################"},
           .objects = {{"SpikeBlock", {12.5f, 1.5f}, {{"name", "block"}}}}});
    const GameObject* block = find("block");
    // The wall fills x from 6 to 7, so the block, with a half width of 0.5, stops at 7.5.
    EXPECT_NEAR(framesUntil([&] { return block->getWorldPos().x == 7.5f; }), 20, 2);
    player()->detectable = false;
    runSeconds(1.5f);
    EXPECT_EQ(block->getWorldPos().x, 12.5f);

    player()->detectable = true;
    movePlayer({8.5f, 1.5f});
    EXPECT_TRUE(diesWithin(0.5f));
}

TEST_F(HazardTest, ACyclingLaserKillsUnlessACrateIsInTheWay) {
    start();
    GameObject* crate = spawn("Crate", {8, 1.25f});
    spawn("LaserBeam", {12, 1.4f}, {{"angle", 180.0f}, {"delay", 2.0f}, {"duration", 1.0f}});
    // The crate's top at 1.5 is above the beam at 1.4. With 2 s off and 1 s on, the laser burns
    // from 2 to 3 s and again from 5 s, which is 90 frames after these 3.5 s.
    EXPECT_FALSE(diesWithin(3.5f));
    objects().removeGameObject(crate);
    EXPECT_NEAR(framesUntil([&] { return player()->deadFlag; }), 90, 3);
}

TEST_F(HazardTest, ALaserSavedOffStaysOffUntilItIsToggled) {
    start({.objects = {{"LaserBeam", {12, 1.4f}, {{"name", "laser"}, {"serializable", true}}}}});
    find("laser")->sendMessage(MESSAGE_TOGGLE);
    // The beam is turned on the player only once it is off. The save must keep the angle too, or
    // the last toggle would not kill him.
    find("laser")->setLocalAngle(b2_pi);
    LevelManager::getInstance()->saveGame();
    startFile("");
    EXPECT_FALSE(diesWithin(0.5f));
    find("laser")->sendMessage(MESSAGE_TOGGLE);
    EXPECT_TRUE(diesWithin(0.1f));
}

TEST_F(HazardTest, AMasherKillsOnlyOnItsWayDown) {
    start();
    auto* masher =
        spawn<Masher>("Masher", {8, 2.5f}, {{"width", 2.0f}, {"height", 3.0f}, {"speed", 2.0f}, {"delay", 0.0f}});
    EXPECT_NEAR(framesUntil([&] { return masher->getExtension() == 1; }), 27, 1);
    runFrames(60);
    // The masher falls in 27 frames but takes 60 + 211 to draw back nine tenths, so the player is
    // put under it while it rises and must live until the next fall.
    movePlayer({8, 1.4f});
    EXPECT_NEAR(framesUntil([&] { return masher->getExtension() <= 0.1f; }), 211, 1);
    EXPECT_FALSE(player()->deadFlag);
    EXPECT_EQ(driver->timesPlayed("sounds/masher.wav"), 1);
    EXPECT_TRUE(diesWithin(0.5f));
}

}  // namespace
