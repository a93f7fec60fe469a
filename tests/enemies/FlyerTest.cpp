/*
 * Lets flying enemies and animals loose on the player, on terrain and on each other, and checks
 * who is hurt, who dies and where the survivors come to rest. A test spawns its objects, advances
 * the game with runFrames or runUntil, and only then reads positions, velocities and flags. An
 * enemy that is expected to vanish is held in a Weak, which tests false once the object is gone,
 * so its death can be checked without touching freed memory.
 */
#include "ai/steering/Goals.h"
#include "tests/enemies/EnemyTest.h"
#include "world/props/WaypointGameObject.h"

using FlyerTest = EnemyTest;

TEST_F(FlyerTest, TinycopterHomesInAndKills) {
    const engine::Weak<Enemy> copter = spawn("Tinycopter", {k_playerX + 6, 8});
    ASSERT_TRUE(runUntil([&] { return player()->deadFlag; }));
    // The copter dies with its victim, and its removal may need one more frame.
    runFrames(1);
    EXPECT_FALSE(copter);
}

TEST_F(FlyerTest, BeeStingsAndSurvives) {
    const engine::Weak<Enemy> bee = spawn("Bee", {k_playerX + 6, 4});
    ASSERT_TRUE(runUntil([&] { return player()->hurtFlag; }, 1200));
    EXPECT_EQ(player()->life, player()->maxLife - bee->damage);
}

TEST_F(FlyerTest, UfoEndsOnTerrainOrTakesWhatItHitsWithIt) {
    const engine::Weak<Enemy> atWall = spawn("AlienUfo", {k_wallX - 2, 4});
    const engine::Weak<Enemy> atVictim = spawn("AlienUfo", onFloor(22) + b2Vec2(0, 0.2f), {{"flipped", 1}});
    // With 9999 hp the victim can hardly fall to ordinary damage within a second, so its loss
    // means that the crash killed it outright.
    const engine::Weak<Enemy> victim = spawn("SimplePatroller", onFloor(19), {{"speed", 0}, {"hp", 9999}});
    runFrames(60);
    EXPECT_FALSE(atWall);
    EXPECT_FALSE(atVictim);
    EXPECT_FALSE(victim);
}

TEST_F(FlyerTest, ASeekerLetsGoOfADestroyedTarget) {
    Enemy* prey = spawn("SimplePatroller", onFloor(20));
    auto* seeker = spawn<GameObject>("Waypoint", {20, 10}, {{"speed", 1}});
    auto* goal = seeker->agent->addGoal<SeekGoal>(1.0f, k_pursuitLookAhead);
    goal->setTarget(prey->mainBody);
    // The goal holds a body that goes away with its owner, so it has to drop the pointer by itself
    // within these frames.
    prey->kill(nullptr);
    runFrames(3);
    EXPECT_EQ(goal->getTarget(), nullptr);
}

using AnimalTest = EnemyTest;

TEST_F(AnimalTest, BatBitesFliesHomeAndHangsStill) {
    const b2Vec2 roost(k_playerX + 3, 7);
    Enemy* bat = spawn("Bat", roost);
    ASSERT_TRUE(runUntil([&] { return player()->hurtFlag; }));
    movePlayer(onFloor(25));
    ASSERT_TRUE(runUntil([&] { return isIn(bat, "IDLE"); }));
    runFrames(30);
    // A bat that still hovered around its roost would miss this tolerance; it has to settle on the
    // exact spot.
    EXPECT_LT(b2Distance(bat->getWorldPos(), roost), 0.001f);
    EXPECT_LT(bat->getLinearVelocity().Length(), 0.01f);
}

TEST_F(AnimalTest, BirdFleesAndComesBackToItsPerch) {
    auto* bird = spawn<GameObject>("Bird", onFloor(k_playerX + 5));
    const b2Vec2 perch = bird->getWorldPos();
    movePlayer(onFloor(perch.x - 1));
    runFrames(90);
    EXPECT_GT(bird->getWorldPos().x, perch.x);
    EXPECT_GT(bird->getWorldPos().y, perch.y + 2);

    movePlayer(onFloor(k_playerX));
    bird->cullable = false;
    // The comparison is exact, so the bird must be set down on its perch and not merely come near
    // it.
    EXPECT_TRUE(runUntil([&] { return bird->getWorldPos() == perch; }, 6000));
    EXPECT_GT(driver->timesPlayed(bird->getSound("tweet1")) + driver->timesPlayed(bird->getSound("tweet2")), 0);
}

TEST_F(AnimalTest, FishHuntsOnlyInItsOwnWaterAndFallsOutsideIt) {
    spawn<GameObject>("Water", {21, 4}, {{"width", 10}, {"height", 4}});
    Enemy* fish = spawn("Fish", {19, 4});
    runFrames(60);
    EXPECT_NEAR(fish->getLinearVelocity().Length(), fish->speed, 0.1f);

    movePlayer({25, 3});
    runFrames(10);
    EXPECT_GT(fish->getLinearVelocity().x, 4 * fish->speed);
    fish->setLocalPos({21, 12}, true);
    runFrames(45);
    EXPECT_LT(fish->getLinearVelocity().y, -6.0f);
    EXPECT_TRUE(runUntil([&] { return player()->deadFlag; }));
    // Oxygen left over proves that the fish killed the player and that he did not drown.
    EXPECT_GT(player()->oxygen, 0.0f);
}

TEST_F(AnimalTest, SpiderSnapsToAQuarterTurnAndBitesOnItsWay) {
    // Angles go up to the next multiple of 90, not to the nearest: 200 / 90 is 2.2, which becomes
    // 3 and so 270, while -20 becomes 0.
    for (const auto& [placed, snapped] : {std::pair(-20.0f, 0.0f), {45, 90}, {90, 90}, {180, 180}, {200, 270}}) {
        const auto* spider = spawn<GameObject>("Spider", {20, 12}, {{"angle", placed}});
        EXPECT_NEAR(toDegrees(spider->getWorldAngle()), snapped, 0.01f);
    }
    auto* spider = spawn<GameObject>("Spider", {k_playerX + 3, 2.25f});
    // The waypoint lies as far beyond the player as the spider starts before him, so its way leads
    // through him.
    spider->agent->addWaypoint(spawn<WaypointGameObject>("Waypoint", {k_playerX - 3, 2.25f})->getWaypoint());
    ASSERT_TRUE(runUntil([&] { return player()->hurtFlag; }));
    EXPECT_EQ(player()->life, player()->maxLife - spider->damage);
}
