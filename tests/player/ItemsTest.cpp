/*
 * Puts items within the player's reach or just out of it and checks what he gains, what he keeps
 * and when each item disappears. The items belong to the level, so the tests hold those that may
 * vanish through engine::Weak, which turns null when the object is destroyed. The number of
 * looping sounds is checked beside the state, because an item that stops working must also fall
 * silent.
 */
#include <gmock/gmock.h>

#include "core/Inventory.h"
#include "core/Profile.h"
#include "engine/audio/Audio.h"
#include "player/items/AmmoItem.h"
#include "player/items/Coin.h"
#include "player/items/JetPack.h"
#include "player/items/RandomPowerUp.h"
#include "player/items/Shield.h"
#include "tests/player/PlayerTest.h"
#include "views/SpriteRenderer.h"

namespace {

class ItemsTest : public PlayerTest {
protected:
    // Builds an item whose constructor wants one more argument than a profile and a place. The
    // level takes ownership and the caller gets a plain pointer.
    template <class T, class Extra>
    T* add(const std::string& profile, const b2Vec2& place, Extra extra) {
        return objects().addGameObject(
            std::make_unique<T>(Profile::profileWithName(profile), place, false, objects().world, extra));
    }

    // Drops the power-up on him and waits at most three frames for it to be used up. A failed
    // ASSERT here leaves only this helper, and the calling test goes on.
    void take(RANDOM_POWER_UP_TYPE kind) {
        const engine::Weak<GameObject> powerUp = add<RandomPowerUp>("RandomPowerUp.plist", position(), kind);
        ASSERT_TRUE(runUntil([&] { return !powerUp; }, 3));
    }

    static std::size_t loops() { return engine::audio::getLoopingEffects().size(); }
};

TEST_F(ItemsTest, HealthHealsUpToTheMaximumButNotTheDead) {
    begin();
    player()->life = 50;
    // Each pack gives 30: 50 becomes 80, and 110 is cut to the maximum of 100.
    for (float expected : {80.0f, 100.0f}) {
        collect("HPItem");
        EXPECT_EQ(player()->life, expected);
    }
    EXPECT_THAT(driver->getLateReads(), testing::Not(testing::Contains(testing::EndsWith(Item::k_pickUpSound))));
    // The pack is already drawn to him when he dies, so it reaches a dead man and must not bring
    // him back.
    spawn<Item>("HPItem", position())->attracted = true;
    player()->kill(nullptr);
    runFrames(3);
    EXPECT_EQ(player()->life, 0.0f);
}

TEST_F(ItemsTest, ATouchedCoinCatchesUpWithHimAndGoesHalfASecondLater) {
    begin();
    const engine::Weak<Coin> coin = spawn<Coin>("Coin", {6, 1.9f});
    press(Key::Right);
    ASSERT_TRUE(runUntil([&] { return coin->collected; }));
    EXPECT_NEAR(framesUntil([&] { return !coin; }), 30, 1);
    EXPECT_EQ(driver->timesPlayed("sounds/items/coin.wav"), 1);
}

TEST_F(ItemsTest, AKeyIsHeldOutOfSightUntilItIsTaken) {
    begin();
    // The wait of two seconds outlasts the key's lifetime of one, so a key that is held must not
    // expire. Switching the player off and on must not bring it into view either.
    const engine::Weak<Item> key = collect("Key", {{"name", "gold"}, {"lifetime", 1.0f}});
    player()->setEnable(false);
    player()->setEnable(true);
    runSeconds(2.0f);
    ASSERT_EQ(player()->getEquipement("gold"), key);
    EXPECT_FALSE(key->enable);
    player()->removeEquipement(key);
    EXPECT_FALSE(key);
    EXPECT_TRUE(player()->getInventory().empty());
}

TEST_F(ItemsTest, AmmunitionReloadsItsWeaponOrBlinksAndVanishes) {
    begin();
    arm("PistolWeapon");
    EXPECT_FALSE(AmmoItem::getRandomWeaponToReload()) << "the pistol never runs out";
    Weapon* shotgun = arm("ShotgunWeapon");
    ASSERT_EQ(AmmoItem::getRandomWeaponToReload(), shotgun);
    const std::string profile = AmmoItem::getProfileNameForWeapon(shotgun);

    shotgun->ammo = 10;
    // A box holds 8 rounds: 10 + 8 = 18, then 26 is cut to the 24 the shotgun takes.
    for (int expected : {18, 24}) {
        add<AmmoItem>(profile, position() + b2Vec2(0, 2), shotgun);
        runSeconds(1.0f);
        EXPECT_EQ(shotgun->ammo, expected);
    }

    const engine::Weak<AmmoItem> box = add<AmmoItem>(profile, {8, 2}, shotgun);
    const engine::Sprite* sprite = box->getComponent<Components::SpriteRenderer>()->sprite;
    // The first time the sprite is hidden marks the start of the blinking, after about 360 frames.
    // The box is gone some 120 frames later, 480 in all.
    EXPECT_NEAR(framesUntil([&] { return !sprite->isVisible(); }), 360, 3);
    EXPECT_NEAR(framesUntil([&] { return !box; }), 120, 3);
}

TEST_F(ItemsTest, AJetPackLiftsHimUntilItsFuelIsGoneAndRefills) {
    begin();
    const JetPack* pack = collect<JetPack>("JetPack");
    press(Key::Jump);
    runFrames(60);
    // The climb settles at 6, and the velocity read after a step is lower by one step of a pull of
    // 40.
    EXPECT_NEAR(velocity().y, 6.0f - 40.0f * k_fixedStep, 0.01f);
    EXPECT_EQ(loops(), 1u);
    // With the 60 frames already flown, the fuel lasts for about 200 frames of thrust.
    EXPECT_NEAR(framesUntil([&] { return pack->fuel <= 0.0f; }), 140, 2);
    release(Key::Jump);
    runFrames(20);
    EXPECT_NEAR(pack->fuel, 0.018f, 0.004f);
    EXPECT_EQ(loops(), 0u);
}

TEST_F(ItemsTest, AJetPackFallsSilentWhenPutAwayAndIsForgottenWhenDestroyed) {
    begin();
    JetPack* pack = collect<JetPack>("JetPack");
    press(Key::Jump);
    runFrames(5);
    // Jump is still held here, so it is putting the pack away that has to end the sound.
    player()->equip(pack, false, pack->offset);
    runFrames(1);
    EXPECT_EQ(loops(), 0u);

    pack->destroyInTheNextTick = pack->noDrops = true;
    runFrames(3);
    EXPECT_FALSE(player()->jetPack);
    EXPECT_TRUE(player()->getInventory().empty());
}

TEST_F(ItemsTest, AShieldWaitsWhereItIsPlacedStopsShotsAndWearsOff) {
    begin();
    const engine::Weak<Shield> shield = spawn<Shield>("Shield", {6, 1.5f}, {{"lifetime", 3.0f}});
    runFrames(10);
    EXPECT_EQ(shield->getWorldPos(), b2Vec2(6, 1.5f));
    hold(Key::Right, 0.5f);
    ASSERT_TRUE(shield->collected);

    // The pool keeps a spent shot and only disables it, so the pointer can still be read after the
    // hit.
    const Ammo* shot = fire("Bullet", position() + b2Vec2(4, 0), {-12, 0});
    runSeconds(0.5f);
    EXPECT_FALSE(shot->enable);
    EXPECT_EQ(player()->life, 100.0f);
    EXPECT_EQ(loops(), 1u);

    // Ten frames and 0.5 + 0.5 + 2 seconds have now passed since the shield was placed, just more
    // than its lifetime of 3.
    runSeconds(2.0f);
    EXPECT_FALSE(shield);
    EXPECT_EQ(loops(), 0u);
}

TEST_F(ItemsTest, PowerUpsGrantTheirPowers) {
    begin();
    take(POWER_UP_INVISIBILITY);
    EXPECT_FALSE(player()->isDetectable());
    take(POWER_UP_GOD_MODE);
    EXPECT_FALSE(player()->hurt(10, nullptr));
    take(POWER_UP_BULLET_TIME);
    // The condition is tested before the first frame, so a time scale that had never changed would
    // give 0 here and fail.
    EXPECT_NEAR(framesUntil([&] { return objects().timeScale == 1.0f; }), 600, 5);
}

TEST_F(ItemsTest, PowerUpsGiveEachGiftOnceAndNothingWhenTheyExpire) {
    begin();
    const engine::Weak<GameObject> untouched = add<RandomPowerUp>("RandomPowerUp.plist", {8, 3}, POWER_UP_PISTOL);
    EXPECT_NEAR(framesUntil([&] { return !untouched; }), 421, 2);
    for (int kind = POWER_UP_SHOTGUN; kind <= POWER_UP_JET_PACK + 1; ++kind)
        take(static_cast<RANDOM_POWER_UP_TYPE>(kind));
    EXPECT_EQ(player()->getInventory().size(), 10u);
    EXPECT_EQ(player()->inventory->currentWeapon->getClassName(), "PistolWeapon");
    EXPECT_TRUE(player()->jetPack);
}

}
