/*
 * Checks enemies that fight from a fixed place, and hazards that come round again and again. Most
 * of the tests measure a cycle in frames: wait, fire or leap, return. A delay of one second
 * therefore shows up as about 61 frames. Other tests check the direction of fire, what can be
 * heard or seen from where, and what a hit costs.
 */
#include "enemies/turrets/GaussTurret.h"
#include "tests/enemies/EnemyTest.h"

using TurretTest = EnemyTest;

TEST_F(TurretTest, CannonHidesRisesFiresAtThePlayersSideAndHidesAgain) {
    Enemy* cannon = spawn("Cannon", onFloor(k_playerX + 8), {{"delay", 4}});
    // A hidden cannon has its body switched off, so nothing can touch it.
    const auto hittable = [&] { return cannon->mainBody->IsEnabled(); };
    int step = 0;
    // step adds up the waits, so the expected numbers are frames since the spawn: hidden after 61,
    // attacking at 241 as the delay of 4 seconds ends, hittable at 256, firing at 287 and hiding
    // again at 302.
    EXPECT_NEAR(step += framesUntil([&] { return !hittable(); }), 61, 1);
    EXPECT_NEAR(step += framesUntil([&] { return isIn(cannon, "ATTACK"); }), 241, 1);
    EXPECT_NEAR(step += framesUntil(hittable), 256, 1);
    EXPECT_NEAR(step += framesUntilShot("Bullet"), 287, 1);
    EXPECT_NEAR(step += framesUntil([&] { return isIn(cannon, "HIDE"); }), 302, 1);
    ASSERT_EQ(active("Bullet").size(), 1u);
    EXPECT_LT(active("Bullet").front()->getLinearVelocity().x, 0.0f);
    EXPECT_EQ(driver->timesPlayed(cannon->getSound("shoot")), 1);

    // Starting at 3.5 of 4 seconds leaves half a second, or 30 frames.
    Enemy* early = spawn("Cannon", onFloor(25), {{"delay", 4}, {"initialTime", 3.5f}});
    EXPECT_NEAR(framesUntil([&] { return isIn(early, "ATTACK"); }), 30, 1);
}

TEST_F(TurretTest, AWreckedTurretIsHeardOnlyNearby) {
    // The distant wreck has to come first. timesPlayed keeps counting through the test, so after
    // the near one the sound could no longer show 0.
    for (const auto& [distance, heard] : {std::pair(11.0f, 0), std::pair(9.0f, 1)}) {
        Enemy* cannon = spawn("TripleCannon", onFloor(k_playerX + distance));
        const std::string sound = cannon->getSound("explosion");
        cannon->kill(nullptr);
        runFrames(2);
        EXPECT_EQ(driver->timesPlayed(sound), heard);
    }
}

TEST_F(TurretTest, TripleCannonFiresItsFanUpOrDown) {
    for (const auto& [placed, turned] : {std::pair(0.0f, 0.0f), std::pair(90.0f, 0.0f), std::pair(120.0f, -180.0f)}) {
        // An initialTime of 99 is far past any delay, so the cannon fires in its first frame.
        Enemy* cannon = spawn("TripleCannon", {15, 10}, {{"angle", placed}, {"initialTime", 99}});
        runFrames(1);
        std::vector<float> angles;
        for (GameObject* bullet : active("Bullet")) {
            // Placed at 120 degrees, the cannon fires downwards at -153, -90 and -27. Taking away
            // -180 turns these into the 27, 90 and 153 of the upward fan. Rounding is needed
            // because the matcher compares exactly.
            angles.push_back(std::round(toDegrees(angleOf(bullet->getLinearVelocity())) - turned));
            // Bullets and cannon are switched off so that the next round finds only its own three
            // shots.
            bullet->setEnable(false);
        }
        EXPECT_THAT(angles, ::testing::UnorderedElementsAre(27.0f, 90.0f, 153.0f)) << "placed at " << placed;
        cannon->setEnable(false);
    }
}

TEST_F(TurretTest, GreenBallSpitsTheWayItFaces) {
    spawn("GreenBall", onFloor(k_playerX + 5), {{"flipped", 1}, {"delay", 1}});
    EXPECT_NEAR(framesUntilShot("MucusBullet"), 61, 1);
    EXPECT_TRUE(runUntil([&] { return player()->hurtFlag; }));
}

TEST_F(TurretTest, GaussTurretKillsAPlayerWhoStaysOnTheMark) {
    auto* turret = spawn<GaussTurret>("GaussTurret", {k_playerX + 6, 8});
    const auto charging = [&] { return turret->chargeTime > 0.0f; };
    ASSERT_TRUE(runUntil(charging));
    // A small step aside during the charge is enough to make the shot miss.
    movePlayer(onFloor(k_playerX - 0.6f));
    ASSERT_TRUE(runUntil([&] { return !charging(); }));
    EXPECT_EQ(player()->life, player()->maxLife);

    ASSERT_TRUE(runUntil(charging));
    // The 1 stands for the frame that began the charge, which runUntil has already used up.
    EXPECT_NEAR(1 + framesUntil([&] { return player()->deadFlag; }), 30, 1);
    runFrames(1);
    EXPECT_FALSE(charging());
}

TEST_F(TurretTest, GaussTurretSeesNeitherThroughWallsNorAlongARayOfNoLength) {
    auto* walledOff = spawn<GaussTurret>("GaussTurret", onFloor(k_wallX + 3));
    // This turret sits on the player himself, so a ray between them has no length, which Box2D
    // rejects with an assertion. Getting through the ten frames is its whole test.
    spawn("GaussTurret", player()->getWorldPos());
    runFrames(10);
    // An aim point that is still the turret's own position means that it has seen nobody.
    EXPECT_EQ(walledOff->aimPoint, walledOff->getWorldPos());
}

using HazardTest = EnemyTest;

TEST_F(HazardTest, FireBallLeapsThroughTerrainAndKillsThePlayer) {
    const b2Vec2 start(k_playerX + 3, 0.5f);
    auto* ball = spawn<GameObject>("FireBall", start, {{"speed", 10}, {"delay", 1}});
    EXPECT_NEAR(framesUntil([&] { return ball->getLinearVelocity().y > 0.0f; }), 61, 1);
    const int rising = framesUntil([&] { return ball->getLinearVelocity().y <= 0.0f; });
    // The height fits a gravity of 10 at 60 steps a second: 10 * 10 / 20 is 5, and stepping the
    // speed before the position takes off 10 / 120.
    EXPECT_NEAR(ball->getWorldPos().y - start.y, 4.92f, 0.02f);
    EXPECT_NEAR(rising + framesUntil([&] { return !ball->mainBody->IsEnabled(); }), 119, 1);

    movePlayer(onFloor(start.x));
    EXPECT_TRUE(runUntil([&] { return player()->deadFlag; }));
}

TEST_F(HazardTest, GreenDropHurtsWhatItLandsOnAndFormsAgain) {
    Enemy* beetle = spawn("SimplePatroller", onFloor(k_playerX + 3), {{"speed", 0}, {"hp", 100}});
    auto* drop = spawn<GameObject>("GreenDrop", {k_playerX + 3, 6.5f}, {{"damage", 3}});
    const b2Vec2 start = drop->getWorldPos();
    for (const int landings : {1, 2}) {
        ASSERT_TRUE(runUntil([&] { return beetle->life == 100.0f - 3.0f * landings; }));
        runFrames(1);
        // The beetle's life goes from 100 to 97 and then to 94, and each time the drop must be
        // back in its exact place one frame later.
        EXPECT_EQ(drop->getWorldPos(), start);
        EXPECT_EQ(driver->timesPlayed(drop->getSound("greenDropSound")), landings);
    }
}
