/*
 * Checks how the object manager turns frame time into fixed steps, and what slow frames, bullet
 * time, freezing and pausing do to that. It also covers the ammunition dropped by killed objects
 * and the self-destruction countdown. Probes placed in the level count their steps and record the
 * last update, which is how the tests see inside a frame.
 */
#include "core/Inventory.h"
#include "core/Units.h"
#include "player/Character.h"
#include "player/items/AmmoItem.h"
#include "player/weapons/Weapon.h"
#include "tests/core/Probe.h"

using GameObjectManagerTest = ProbeTest;

TEST_F(GameObjectManagerTest, EachEvenFrameRunsOneStep) {
    const Probe* falling = probe({8, 9}, b2_dynamicBody);
    runFrames(60);
    // Each step changes the velocity before the position, so the fall is 10 / 3600 * (1 + 2 + ...
    // + 60) = 5.0833 units, not the 5 of the exact formula.
    EXPECT_NEAR(falling->getWorldPos().y, 9 - 5.0833f, 1e-3f);
    EXPECT_NEAR(falling->getLinearVelocity().y, -10.0f, 1e-3f);
    runFrames(540);
    EXPECT_EQ(falling->steps, 600);
    EXPECT_EQ(objects().accumulator, 0.0f);
}

TEST_F(GameObjectManagerTest, ASlowFrameRunsTwoStepsAndDropsTheRest) {
    const Probe* object = probe({8, 5});
    const float before = objects().gameTime;
    // The frame is worth six steps, but two run and about one step's time stays in the
    // accumulator. The game clock still advances by the full 0.1 seconds.
    objects().updateWorld(0.1f);
    EXPECT_EQ(object->steps, 2);
    EXPECT_EQ(object->lastUpdate, 0.033333335f);
    EXPECT_NEAR(objects().accumulator, 0.016667f, 1e-5f);
    EXPECT_FLOAT_EQ(objects().gameTime, before + 0.1f);
    runFrames(2);
    EXPECT_EQ(object->steps, 4);
}

TEST_F(GameObjectManagerTest, BulletTimeStepsEveryFourthFrameAndCountsSteppedTime) {
    const Probe* object = probe({8, 5});
    objects().timeScale = 0.25f;
    objects().bulletTimeTimer = 2.5f;
    // At a quarter of the speed 603 frames give 150 whole steps, and the last frame runs none,
    // hence the update of 0. The timer counts stepped time, so the 2.5 seconds end with step 151,
    // on frame 604.
    runFrames(603);
    EXPECT_EQ(object->steps, 150);
    EXPECT_EQ(object->lastUpdate, 0.0f);
    EXPECT_EQ(objects().timeScale, 0.25f);
    runFrames(1);
    EXPECT_EQ(objects().timeScale, 1.0f);
}

TEST_F(GameObjectManagerTest, FrozenOnlyViewsGoOnAndPausedNothingDoes) {
    struct View : Components::RenderComponent {
        using RenderComponent::RenderComponent;
        void update(float) override { ++updates; }
        void setVisible(bool) override {}
        int updates = 0;
    };
    Probe* falling = probe({8, 9}, b2_dynamicBody);
    const View* view = falling->addComponent<View>(falling);
    objects().godModeTimer = 0.5f;
    const float before = objects().gameTime;

    objects().setGameFrozen(true);
    runFrames(60);
    objects().switchPause();
    for (int frame = 0; frame < 60; ++frame) objects().updateWorld(k_fixedStep);

    // The 60 frozen frames updated the view and the 60 paused ones added nothing; the game clock
    // likewise grew by one second, not two.
    EXPECT_EQ(view->updates, 60);
    EXPECT_EQ(falling->getWorldPos().y, 9.0f);
    EXPECT_EQ(falling->time, 0.0f);
    EXPECT_EQ(objects().godModeTimer, 0.5f);
    EXPECT_NEAR(objects().gameTime, before + 1.0f, 1e-4f);
}

TEST_F(GameObjectManagerTest, TheDeadDropAmmunitionForTheWeaponsHeld) {
    const auto dropsOfAKill = [this](bool noDrops) {
        Probe* victim = probe({12, 5}, {},
                              {{"hp", 1},
                               {"destructible", true},
                               {"maxDroppedItemsWhenKilled", 3},
                               {"percentForDropItemsWhenKilled", 100}});
        victim->noDrops = noDrops;
        victim->kill(nullptr);
        runFrames(1);
        return all<AmmoItem>();
    };
    // The kills that must drop nothing come first, because all<AmmoItem>() would also return items
    // left by an earlier kill.
    EXPECT_TRUE(dropsOfAKill(false).empty());
    player()->inventory->addEquipement(spawn<Weapon>("MachineGunWeapon", {20, 2}), b2Vec2_zero);
    EXPECT_TRUE(dropsOfAKill(true).empty());

    const auto drops = dropsOfAKill(false);
    EXPECT_EQ(drops.size(), 3u);
    for (const AmmoItem* item : drops) {
        EXPECT_EQ(item->profileName, "MachineGunAmmoItem");
        EXPECT_NEAR(item->getLinearVelocity().y, 6.0f, 1e-4f);
        EXPECT_LE(std::abs(item->getLinearVelocity().x), 3.0f);
    }
}

TEST_F(GameObjectManagerTest, SelfDestructionKillsThePlayerUnlessStopped) {
    objects().startSelfdestructionCountDown(0.5f);
    objects().stopSelfdestruction();
    // Waits twice the countdown, so a stop that failed would show.
    runSeconds(1.0f);
    EXPECT_FALSE(player()->deadFlag);
    objects().startSelfdestructionCountDown(0.5f);
    runSeconds(0.6f);
    EXPECT_TRUE(player()->deadFlag);
}
