/*
 * Checks enemies that walk, slide or jump: how they turn, take hits, shoot and die. Timings are
 * counted in frames, about 60 to a second, and usually come out one above the round number because
 * the frame that shows the change counts too. Tests that need a longer fight put the player in god
 * mode, and a speed of 0 pins an enemy to its place so that distances stay known.
 */
#include "tests/enemies/EnemyTest.h"

using PatrollerTest = EnemyTest;

TEST_F(PatrollerTest, PacesAPlatformWithoutFallingUnlessItMay) {
    Enemy* careful = spawn("SimplePatroller", k_onPlatform);
    Enemy* reckless = spawn("SimplePatroller", k_onPlatform, {{"canFall", true}});
    // Both beetles get time to settle before the speed is checked.
    runFrames(20);
    int turns = 0;
    for (int frame = 0; frame < 600; ++frame) {
        const bool before = careful->flipped;
        runFrames(1);
        // Adds one for each frame in which the direction changed, since a bool counts as 0 or 1.
        turns += careful->flipped != before;
        // This also holds in the frame of a turn, so the beetle may never slow down at an edge.
        ASSERT_NEAR(std::abs(careful->getLinearVelocity().x), 2.0f, 0.01f);
    }
    EXPECT_GE(turns, 4);
    EXPECT_NEAR(careful->getWorldPos().y, k_onPlatform.y, 0.2f);
    EXPECT_NEAR(reckless->getWorldPos().y, onFloor(0).y, 0.2f);
}

TEST_F(PatrollerTest, TurnsAtAWallAndHurtsThePlayerOnTouch) {
    Enemy* beetle = spawn("SimplePatroller", onFloor(k_wallX - 2), {{"damage", 7}});
    movePlayer(onFloor(k_wallX - 4));
    ASSERT_TRUE(runUntil([&] { return player()->hurtFlag; }));
    // The beetle starts between the wall and the player and reaches him facing left, so it has
    // been at the wall first.
    EXPECT_TRUE(beetle->flipped);
    EXPECT_EQ(player()->life, player()->maxLife - 7);
}

TEST_F(PatrollerTest, ReelsForASecondAndNoticesDeathOnlyAfterwards) {
    Enemy* beetle = spawn("SimplePatroller", onFloor(20), {{"destructible", false}});
    beetle->hurt(1, nullptr);
    runFrames(1);
    // The blow falls while the beetle is still reeling. HURT must run its full second all the
    // same, and DIE follows only one frame after it.
    beetle->kill(nullptr);
    EXPECT_NEAR(framesUntil([&] { return !isIn(beetle, "HURT"); }), 61, 1);
    runFrames(1);
    EXPECT_TRUE(isIn(beetle, "DIE"));
}

TEST_F(PatrollerTest, ShieldSoldierFiresAfterASecondAndThenBetweenSpellsOfCover) {
    player()->setGodMode(true);
    spawn("ShieldSoldier", onFloor(k_playerX + 4), {{"speed", 0}});
    EXPECT_NEAR(framesUntilShot("Bullet"), 61, k_settlingFrames);
    // The count starts again at the first shot, so the second comes about 303 frames after the
    // spawn.
    EXPECT_NEAR(framesUntilShot("Bullet"), 242, 1);

    // This puts seven units between them where there were four, which is too far for him to open
    // fire.
    movePlayer(onFloor(k_playerX - 3));
    EXPECT_EQ(framesUntilShot("Bullet"), k_never);
}

TEST_F(PatrollerTest, TheShieldStopsHitsFromTheFrontWhileItIsUp) {
    player()->setGodMode(true);
    Enemy* soldier = spawn("ShieldSoldier", onFloor(k_playerX + 4), {{"speed", 0}, {"flipped", 1}});
    GameObject* behind = spawn<GameObject>("Waypoint", onFloor(k_playerX + 6));
    EXPECT_FALSE(soldier->hurt(1, player()));
    ASSERT_TRUE(runUntil([&] { return isIn(soldier, "COVER"); }));
    EXPECT_FALSE(soldier->hurt(1, player()));
    EXPECT_EQ(soldier->life, soldier->maxLife);
    // No frame runs between these two hits, so the soldier has no time to lower his shield. The
    // Car gets past it, and so does a source at his back; the first hit does not protect him from
    // the second.
    EXPECT_TRUE(soldier->hurt(1, spawn<GameObject>("Car", {3, 4})));
    EXPECT_TRUE(soldier->hurt(1, behind));

    ASSERT_TRUE(runUntil([&] { return isIn(soldier, "ATTACK"); }));
    EXPECT_TRUE(soldier->hurt(1, player()));
}

TEST_F(PatrollerTest, YetiLobsSnowballsThatReachThePlayer) {
    spawn("Yeti", onFloor(k_playerX - 4) + b2Vec2(0, 0.25f), {{"speed", 0}});
    // Called only to wait for the first snowball, whose velocity is read while it is fresh.
    framesUntilShot("SnowBallBullet");
    const b2Vec2 velocity = active("SnowBallBullet").front()->getLinearVelocity();
    EXPECT_NEAR(toDegrees(angleOf(velocity)), 45.0f, 15.0f);
    EXPECT_NEAR(framesUntilShot("SnowBallBullet"), 80, 1);
    EXPECT_TRUE(runUntil([&] { return player()->life < player()->maxLife; }));
}

TEST_F(PatrollerTest, OnlyFireHurtsTheYeti) {
    const engine::Weak<Enemy> yeti = spawn("Yeti", onFloor(20));
    yeti->kill(nullptr);
    // The shots are spawned far above the Yeti and never need to touch it. They only tell kill who
    // is to blame.
    yeti->kill(spawn<GameObject>("Bullet", {20, 12}));
    EXPECT_EQ(yeti->life, yeti->maxLife);
    yeti->kill(spawn<GameObject>("FlameBullet", {22, 12}));
    runFrames(2);
    EXPECT_FALSE(yeti);
}

TEST_F(PatrollerTest, PenguinSlidesUntilThePlayerIsBehindIt) {
    player()->setGodMode(true);
    Enemy* penguin = spawn("Penguin", onFloor(k_playerX - 4));
    runFrames(20);
    EXPECT_NEAR(penguin->getLinearVelocity().x, 6.0f, 0.01f);
    ASSERT_TRUE(runUntil([&] { return isIn(penguin, "PATROL"); }));
    // At a speed of 6 it covers the 4 units in about 40 frames and must stop sliding right as it
    // passes the player.
    EXPECT_NEAR(penguin->getWorldPos().x, k_playerX, 0.2f);
}

using JumperTest = EnemyTest;

TEST_F(JumperTest, JumpsAtANearPlayerAtOnceAndOtherwiseInItsOwnTime) {
    Enemy* near = spawn("JumperEnemy", onFloor(k_playerX + 7));
    // The limit for jumping at once lies between 7 and 8 units. The far one waits for its own
    // time, anywhere from 88 to 182 frames after the spawn, of which 20 have already run.
    Enemy* far = spawn("JumperEnemy", onFloor(k_playerX + 8));
    runFrames(20);
    EXPECT_TRUE(isIn(near, "JUMP"));
    EXPECT_LE(near->getLinearVelocity().x, -1.0f);
    EXPECT_NEAR(20 + framesUntil([&] { return isIn(far, "JUMP"); }), 135, 47);
}

TEST_F(JumperTest, SlimeSplitsTwiceAndTheChildrenLand) {
    player()->setGodMode(true);
    spawn("Slime", onFloor(22) + b2Vec2(0, 0.3f), {{"hp", 8}})->kill(nullptr);
    runFrames(1);
    for (const auto& [name, sideways] : {std::pair("Slimelvl2Child0", 5.0f), std::pair("Slimelvl2Child1", -5.0f)}) {
        const GameObject* child = GameObjectManager::getInstance()->getGameObject(name);
        ASSERT_TRUE(child) << name;
        EXPECT_EQ(child->life, 4.0f);
        EXPECT_FLOAT_EQ(child->getMainFixture()->GetShape()->m_radius, 0.4f);
        // Compared exactly one frame after the death, so the children must still have their launch
        // speed. Each gets half of the parent's 8 hp.
        EXPECT_EQ(child->getLinearVelocity(), b2Vec2(sideways, 5.0f));
    }
    // Killing the two children leaves four grandchildren, and killing those leaves none. They have
    // to land first, which also shows that the small ones do not drop out of the level.
    for (const size_t left : {4u, 0u}) {
        for (GameObject* slime : active("Slime")) {
            EXPECT_TRUE(runUntil([&] { return slime->hitFloor(); }));
        }
        for (GameObject* slime : active("Slime")) slime->kill(nullptr);
        runFrames(1);
        EXPECT_EQ(active("Slime").size(), left);
    }
}
