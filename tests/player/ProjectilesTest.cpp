/*
 * Fires projectiles from the shared pool and checks their flight, the harm they do and the moment
 * they end. A projectile that ends is disabled and stays in the pool, which is why the tests can
 * go on reading its pointer and wait for its enable flag to drop. Where a case must not inherit
 * anything from the one before, the loop calls begin again.
 */
#include "player/projectiles/FragGrenadeBullet.h"
#include "player/projectiles/SinusoidalBullet.h"
#include "tests/player/PlayerTest.h"
#include "views/projectiles/ProjectileRenderers.h"
#include "world/hazards/Fire.h"

namespace {

using ProjectilesTest = PlayerTest;

TEST_F(ProjectilesTest, ThePoolMakesEverythingOnceAndKeepsIt) {
    begin();
    // Goes through every object of the level, in use or not. The 112 projectiles are found here
    // while all<Ammo>() is empty, so that call leaves out the idle ones.
    const auto countProjectiles = [&] {
        int count = 0;
        for (GameObject* object : objects().getObjects()) count += dynamic_cast<Ammo*>(object) != nullptr;
        return count;
    };
    EXPECT_FALSE(BulletsPool::getInstance()->getFirstElemAvailable("Custard", MASK_ALL));
    EXPECT_EQ(countProjectiles(), 112);
    EXPECT_TRUE(all<Ammo>().empty());
}

TEST_F(ProjectilesTest, EnemyShotsHurtThePlayerAndEnd) {
    for (const char* name : {"Bullet", "KillerBullet", "MucusBullet", "BombBullet", "MegaNukeBullet", "SnowBallBullet",
                             "FragGrenadeBullet", "GrenadeBullet"}) {
        // A fresh level gives him back his full life and ends the protection that a hit leaves
        // behind, which would otherwise swallow the next shot.
        begin();
        const Ammo* shot = fire(name, position() + b2Vec2(0, 1.5f), {0, -8});
        ASSERT_TRUE(runUntil([&] { return !shot->enable; }, 60)) << name;
        EXPECT_EQ(player()->life, 100.0f - shot->damage) << name;
    }
}

TEST_F(ProjectilesTest, ARocketSpeedsUpSparesThePlayerAndIsFreedOffTheMap) {
    begin();
    fire("NukeBullet", position() + b2Vec2(0, 0.8f), {0, -1});
    runFrames(10);
    EXPECT_EQ(player()->life, 100.0f);
    // The pool has a single NukeBullet. This one must be handed back first, or the next fire would
    // get a null pointer.
    all<Ammo>().at(0)->setEnable(false);

    const Ammo* rocket = fire("NukeBullet", {10, 5}, {0, 1});
    runFrames(21);
    EXPECT_LT(rocket->getLinearVelocity().y, 7.9f);
    runFrames(30);
    // The rocket starts at 1, is still below 7.9 after 21 frames and holds its top speed of 8
    // after 51.
    EXPECT_NEAR(rocket->getLinearVelocity().y, 8.0f, 0.001f);
    EXPECT_FALSE(BulletsPool::getInstance()->getFirstElemAvailable("NukeBullet", MASK_ALL));
    EXPECT_TRUE(runUntil([&] { return !rocket->enable; }));
}

TEST_F(ProjectilesTest, RocketsAndLasersPointTheWayTheyFlyWhateverTheirBodysAngle) {
    struct Case {
        const char* name;
        b2Vec2 velocity;
        float rotation;  // degrees, clockwise
    };
    const Case cases[] = {
        {"NukeBullet", {0, -1}, 90},
        {"NukeBullet", {1, 0}, 0},
        {"LaserBullet", {0, 10}, -90},
        {"LaserBullet", {-10, 0}, 180},
    };
    for (const auto& [name, velocity, rotation] : cases) {
        begin();
        Ammo* shot = fire(name, {10, 5}, velocity);
        // The body is turned by one radian to show that the picture follows the velocity and not
        // the body.
        shot->mainBody->SetTransform(shot->getWorldPos(), 1.0f);
        runFrames(1);
        const auto* view = shot->getComponent<Components::ExploitableRenderComponent>();
        // The remainder brings the difference between -180 and 180, so -180 and 180 count as the
        // same direction.
        EXPECT_NEAR(std::remainder(view->sprite->getRotation() - rotation, 360.0f), 0.0f, 1.0f) << name;
        if (const auto* rocket = dynamic_cast<const Components::NukeRenderer*>(view)) {
            // The smoke belongs 8 pixels behind the rocket, against its direction of flight.
            const engine::Vec2 behind =
                view->sprite->getPosition() - 8 * engine::Vec2{velocity.x, velocity.y}.normalized();
            EXPECT_LT((rocket->smoke->getPosition() - behind).length(), 0.1f) << name;
        }
    }
}

TEST_F(ProjectilesTest, ALaserEndsAtItsFourthWall) {
    begin({.rows = {"#    #", "#    #", "# P  #", "######"}});
    const Ammo* laser = fire("LaserBullet", {3, 3}, {10, 0});
    int turns = 0;
    float lastSpeed = 10.0f;
    ASSERT_TRUE(runUntil([&] {
        // The exchange returns the speed of the last frame and stores the new one, so a bounce
        // gives 10 * -10 = -100 and counts as a turn. It is counted before enable is read, so a
        // turn in the final frame is not missed.
        turns += laser->getLinearVelocity().x * std::exchange(lastSpeed, laser->getLinearVelocity().x) < 0.0f;
        return !laser->enable;
    }));
    EXPECT_EQ(turns, 4);
}

TEST_F(ProjectilesTest, FlamesShareFiveFiresThatKillAndBurnOut) {
    begin();
    for (int round = 0; round < 2; ++round) {
        // Six flames land but only five fires may burn. The second round checks that the number
        // and the single fixture stay the same once fires have burnt out.
        for (int i = 0; i < 6; ++i) fire("FlameBullet", {8.0f + static_cast<float>(i), 2}, {0, -8});
        runSeconds(4.9f);
        ASSERT_EQ(all<Fire>().size(), 5u);
        EXPECT_FALSE(all<Fire>()[0]->mainBody->GetFixtureList()->GetNext());
        EXPECT_TRUE(runUntil([&] { return all<Fire>().empty(); }, 300));
    }
    fire("FlameBullet", {8, 2}, {0, -8});
    press(Key::Right);
    EXPECT_TRUE(runUntil([&] { return player()->deadFlag; }, 90));
}

TEST_F(ProjectilesTest, FusesBurnDownInTheAir) {
    begin();
    const Ammo* grenade = fire("GrenadeBullet", {15, 3}, {0, 11});
    fire("FragGrenadeBullet", {10, 3}, {0, 8});
    runSeconds(1.1f);
    const auto pieces = all<FragGrenadeBullet>();
    ASSERT_EQ(pieces.size(), 8u);
    // The grenade has burst into eight pieces of its own class. They carry no fragment, so they
    // cannot burst again in turn.
    for (const FragGrenadeBullet* piece : pieces) EXPECT_FALSE(piece->getFragment());
    // The 1.1 seconds are about 66 frames, so this fuse burns for some 66 + 56 = 122 frames, or
    // two seconds.
    EXPECT_NEAR(framesUntil([&] { return !grenade->enable; }), 56, 2);
}

TEST_F(ProjectilesTest, TheTailOfASineShotFollowsItsHead) {
    begin();
    auto* shot = dynamic_cast<SinusoidalBullet*>(fire("SinusoidalBullet", {0, 0}, {0, 0}));
    // The head moves at 2.5, so one second takes it from 8 to 10.5.
    shot->reset({1, 0}, {8, 5}, 5.0f, 0.125f, 0.0f, 5.0f, 2.5f);
    runSeconds(1.0f);
    const b2Vec2 head = shot->getWorldPos();
    EXPECT_NEAR(head.x, 10.5f, 0.01f);
    EXPECT_NEAR(head.y, 5.0f + 0.75f * std::sin(5.0f), 0.01f);
    runSeconds(0.4f);
    // The last body follows the head's path 0.4 seconds behind, so it now stands where the head
    // was then.
    EXPECT_LT(b2Distance(shot->getBodies().back()->GetPosition(), head), 0.01f);
}

}
