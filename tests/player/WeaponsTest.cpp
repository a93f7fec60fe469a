/*
 * Fires weapons held by a player in a running level and checks the shots, the rounds spent and the
 * weapon's state. The tests begin a level, arm the player and then drive him through key presses
 * and stepped time, so what is checked has gone through input handling and physics. Shots are
 * found by asking the level for its projectiles, and some outlive a shot in a pool to be fired
 * again.
 */
#include "player/projectiles/Bullet.h"
#include "tests/player/PlayerTest.h"

namespace {

using WeaponsTest = PlayerTest;

TEST_F(WeaponsTest, EachWeaponFiresItsProjectilesTheWayHeFacesWithoutHurtingHim) {
    struct Case {
        const char* weapon;
        const char* projectile;
        std::size_t count;
        int rounds;
    };
    const Case cases[] = {
        {"PistolWeapon", "Bullet", 1, 0},
        {"MachineGunWeapon", "Bullet", 1, 1},
        {"ShotgunWeapon", "Bullet", 3, 1},
        {"BazookaWeapon", "NukeBullet", 1, 1},
        {"FlameThrowerWeapon", "FlameBullet", 1, 1},
        {"GrenadeLauncherWeapon", "GrenadeBullet", 1, 1},
        {"LaserGunWeapon", "LaserBullet", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weapon);
        begin();
        movePlayer({25, k_standingY});
        tap(Key::Left);
        const Weapon* weapon = arm(c.weapon);
        tap(Key::Shoot);
        const std::vector<Ammo*> shots = all<Ammo>();
        ASSERT_EQ(shots.size(), c.count);
        EXPECT_EQ(shots[0]->getClassName(), c.projectile);
        EXPECT_LT(shots[0]->getLinearVelocity().x, -4.0f);
        // Capacity minus ammo is the number of rounds spent: three shotgun pellets cost one round,
        // and the pistol spends none.
        EXPECT_EQ(weapon->magazineCapacity - weapon->ammo, c.rounds);
        EXPECT_FALSE(weapon->mainBody->IsEnabled());
        runSeconds(2.0f);
        EXPECT_EQ(player()->life, 100.0f);
    }
}

TEST_F(WeaponsTest, PelletsEndAfterHalfASecondAndComeBackAsPlainBullets) {
    begin();
    arm("ShotgunWeapon");
    tap(Key::Shoot);
    Bullet* pellet = all<Bullet>().at(0);
    EXPECT_NEAR(framesUntil([&] { return all<Bullet>().empty(); }), 29, 2);
    // Getting the same pointer back shows that the spent pellet was reused. The 0.7 s that follow
    // outlast a pellet's 29 frames, so a lifetime left over from the shotgun would show here.
    ASSERT_EQ(fire("Bullet", {10, 5}, {10, 0}), pellet);
    runSeconds(0.7f);
    EXPECT_NEAR(pellet->getLinearVelocity().x, 10.0f, 0.01f);
}

TEST_F(WeaponsTest, TheLastRoundOfTheDoublePistolFiresBothWaysAndNoMore) {
    begin();
    Weapon* pistols = arm("DoublePistolWeapon", {{"magazineCapacity", 1}});
    tap(Key::Shoot);
    const std::vector<Ammo*> shots = all<Ammo>();
    ASSERT_EQ(shots.size(), 2u);
    // The product of the two speeds is negative only if they have opposite signs, whichever shot
    // comes first.
    EXPECT_LT(shots[0]->getLinearVelocity().x * shots[1]->getLinearVelocity().x, 0.0f);
    EXPECT_FALSE(pistols->equipped);
    EXPECT_FALSE(pistols->hasShot);

    pistols->time += 1.0f;
    player()->equip(pistols, true, pistols->offset);
    tap(Key::Shoot);
    EXPECT_EQ(pistols->ammo, -1);
}

TEST_F(WeaponsTest, AnEmptyPoolCostsNoRoundAndMakesNoSound) {
    begin();
    const Weapon* gun = arm("MachineGunWeapon", {{"delayBetweenShoots", 0.0f}, {"bulletOffset", 1.0f}});
    movePlayer({5, 8});
    // 0.25 s is 15 frames at 60 a second, and with no delay between shots there is time for more
    // than the ten that count. Presses that find no free bullet must change neither the ammo nor
    // the number of sounds.
    hold(Key::Shoot, 0.25f);
    EXPECT_EQ(gun->magazineCapacity - gun->ammo, 10);
    EXPECT_EQ(driver->timesPlayed("sounds/weapons/shootMachineGun.wav"), 10);
}

TEST_F(WeaponsTest, BusyHandsPutTheWeaponAway) {
    begin();
    Weapon* gun = arm("PistolWeapon");
    // The order matters, as all steps act on one weapon: walking after a grab must not bring it
    // back, and the release does.
    const std::pair<int, bool> steps[] = {{MESSAGE_CLIMB, false}, {MESSAGE_DOUBLE_JUMP, false},
                                          {MESSAGE_FALL, true},   {MESSAGE_GRAB, false},
                                          {MESSAGE_WALK, false},  {MESSAGE_RELEASE, true}};
    for (const auto& [message, ready] : steps) {
        gun->sendMessage(message);
        EXPECT_EQ(gun->enable, ready) << message;
    }
}

}
