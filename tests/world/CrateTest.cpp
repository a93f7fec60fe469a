/*
 * Checks how crates are carried, thrown, dropped and blown up. startArmedAndCarrying() gives the
 * player a pistol and then a crate, so that the shoot key shows whether his hands are full or
 * free. The last test does without it and compares two kinds of crate.
 */
#include "player/Character.h"
#include "player/projectiles/Ammo.h"
#include "tests/support/LevelTest.h"
#include "world/props/Crate.h"

namespace {

class CrateTest : public LevelTest {
protected:
    void startArmedAndCarrying() {
        start({.objects = {{"PistolWeapon", {3.5f, 1.5f}}}});
        runSeconds(0.5f);
        crate = spawn<Crate>("Crate", {3.95f, 1.25f});
        runFrames(10);
        tap(Key::Action);
        runSeconds(0.5f);
        ASSERT_EQ(crate->parent, player());
    }

    engine::Weak<Crate> crate;
};

TEST_F(CrateTest, ShootingThrowsItInsteadOfFiring) {
    startArmedAndCarrying();
    EXPECT_GT(crate->getWorldPos().y, player()->getWorldPos().y + 0.45f);

    press(Key::Shoot);
    ASSERT_TRUE(runUntil([&] { return !crate->parent; }, 3));
    runFrames(1);
    EXPECT_NEAR(crate->getLinearVelocity().x, 8.89f, 0.05f);
    EXPECT_NEAR(crate->getLinearVelocity().y, 5.39f, 0.05f);
    // The key is still down from the throw, and holding it must not fire the pistol either.
    EXPECT_FALSE(runUntil([&] { return !all<Ammo>().empty(); }, 30));
}

TEST_F(CrateTest, BeingHurtDropsIt) {
    startArmedAndCarrying();
    player()->hurt(1, nullptr);
    runFrames(3);
    EXPECT_EQ(crate->parent, nullptr);
    EXPECT_EQ(crate->mainBody->GetJointList(), nullptr);
}

TEST_F(CrateTest, LosingItFreesTheHands) {
    startArmedAndCarrying();
    crate->noDrops = crate->destroyInTheNextTick = true;
    runFrames(2);
    press(Key::Shoot);
    EXPECT_TRUE(runUntil([&] { return !all<Ammo>().empty(); }, 30));
}

TEST_F(CrateTest, OnlyAnExplosiveOneTakesItsNeighboursAlong) {
    start();
    for (const std::string type : {"Crate", "ExplosiveCrate"}) {
        const engine::Weak<GameObject> brick = spawn("DestructibleBrick", {15.5f, 1.5f});
        spawn(type, {14.3f, 1.25f})->kill(nullptr);
        runFrames(5);
        EXPECT_EQ(!brick, type == "ExplosiveCrate");
        // The plain crate leaves its brick standing, which must go before the next pass puts
        // another in the same place.
        if (brick) objects().removeGameObject(brick);
    }
}

}  // namespace
