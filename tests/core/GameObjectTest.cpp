/*
 * Checks the life of a game object in a running level: its saved attributes, damage, parents and
 * children, contacts, sensors and sight, and how inventories, pools and views cope when an object
 * goes away. Most tests place probes, which record the messages they hear and let a test hook into
 * contacts. Removal is tried both at once, through removeGameObject(), and on the next tick,
 * through destroyInTheNextTick.
 */
#include <gmock/gmock.h>

#include "ai/Sensor.h"
#include "core/ActionableGameObject.h"
#include "core/Inventory.h"
#include "core/Pool.h"
#include "core/ViewComponent.h"
#include "graphics/effects/PixelShatter.h"
#include "player/Character.h"
#include "player/weapons/Weapon.h"
#include "tests/core/Probe.h"
#include "views/SpriteRenderer.h"

using testing::ElementsAre;
using GameObjectTest = ProbeTest;

TEST_F(GameObjectTest, APlacedObjectHasAStableIdAndSavesItsBaseFirst) {
    const Probe* crate = probe({3.5f, 2.0f}, {}, {{"name", "crate1"}, {"serializable", true}});
    std::vector<Attributes::AttributeBase*> saved;
    crate->GetAttributes(saved, "attrib_");

    ASSERT_EQ(saved.size(), 15u);
    // The literal id pins the value, so a change in how ids are made fails here. Index 0 and the
    // position at 7 hold the order in which attributes are saved.
    EXPECT_EQ(saved[0]->name + saved[0]->ToString(), "attrib_id2337906597");
    EXPECT_EQ(saved[7]->name + saved[7]->ToString(), "attrib_pos(3.5,2)");
    EXPECT_EQ(saved[14]->name, "attrib_pausetime");
}

TEST_F(GameObjectTest, HurtHealsKillsAndIsRefusedWhileInactive) {
    Probe* object = probe({8, 5}, {}, {{"hp", 10}, {"destructible", true}});
    object->life = 8.0f;
    // Negative damage heals, but not past the maximum: 8 + 4 stops at 10. The hurt flag is set all
    // the same.
    EXPECT_TRUE(object->hurt(-4.0f, nullptr));
    EXPECT_EQ(object->life, 10.0f);
    EXPECT_TRUE(object->hurtFlag);

    object->setEnable(false);
    EXPECT_FALSE(object->hurt(50.0f, nullptr));
    object->setEnable(true);
    // The 50 points would take life from 10 to -40; it stops at 0.
    object->hurt(50.0f, nullptr);
    EXPECT_TRUE(object->deadFlag && object->destroyInTheNextTick && object->life == 0.0f);
    // This probe is given no hp, and its percentage must come out as 0.
    EXPECT_EQ(probe({8, 5})->getLifePercent(), 0.0f);
}

TEST_F(GameObjectTest, ChildrenFollowHearAndDieWithTheirParent) {
    Probe* parent = probe({8, 5}, b2_kinematicBody, {{"name", "parent"}});
    const b2Vec2 offset{1.0f, 0.5f};
    Probe* child = probe({0, 0}, {}, {{"name", "child"}});
    child->attachTo(parent, &offset, 0.0f);
    probe({0, 0}, {}, {{"name", "sibling"}})->attachTo(parent, &offset, 0.0f);
    // The child already hangs from this parent, so attaching the other way round would close a
    // loop. The call must change nothing.
    parent->attachTo(child, nullptr, 0.0f);
    EXPECT_EQ(parent->parent, nullptr);

    parent->flipped = true;
    runFrames(2);
    parent->sendMessage(MESSAGE_JUMP);
    // Flipping the parent mirrors the x offset but not the y: 8 - 1 = 7 and 5 + 0.5 = 5.5.
    EXPECT_EQ(child->getWorldPos(), b2Vec2(7.0f, 5.5f));
    EXPECT_THAT(child->heard, ElementsAre(MESSAGE_REPOSITIONED, MESSAGE_REPOSITIONED, MESSAGE_JUMP));

    std::vector<std::string> destroyed;
    const auto watch =
        GameObject::s_onGameObjectDestroyed.subscribe([&](GameObject* object) { destroyed.push_back(object->name); });
    parent->destroyInTheNextTick = true;
    runFrames(1);
    // The parent is reported first, then the children in the order they were attached.
    EXPECT_THAT(destroyed, ElementsAre("parent", "child", "sibling"));
}

TEST_F(GameObjectTest, DetachingKeepsTheWorldTransform) {
    Probe* parent = probe({8, 5}, b2_staticBody);
    parent->setLocalAngle(b2_pi / 2);
    Probe* child = probe({1, 0});
    // Without an offset the child's own position (1, 0) counts as relative to the parent. Turned
    // by 90 degrees around (8, 5), that is (8, 6) in the world, which detaching must then write
    // back as the local position.
    child->attachTo(parent, nullptr, 0.25f);
    child->attachTo(nullptr, nullptr, 0.0f);

    EXPECT_LT(b2Distance(child->localPos, {8, 6}), 1e-5f);
    EXPECT_FLOAT_EQ(child->angle, b2_pi / 2 + 0.25f);
}

TEST_F(GameObjectTest, ContactHandlersMaySwitchMoveAndRemoveObjects) {
    Probe* plate = probe({8, 2}, b2_staticBody);
    Probe* door = probe({12, 5}, b2_staticBody);
    Probe* moved = probe({14, 5}, b2_staticBody);
    const engine::Weak<Probe> removed = probe({16, 5}, b2_staticBody);
    Probe* crate = probe({8, 3.2f}, b2_dynamicBody);
    // Box2D locks its world while contact callbacks run, and bodies can't be disabled, moved or
    // destroyed then. This handler asks for all three, so the changes have to take effect without
    // touching the locked world.
    plate->onBegin = [&](GameObject*) {
        door->sendMessage(MESSAGE_TOGGLE);
        moved->setLocalPos({14, 7}, true);
        objects().removeGameObject(removed);
    };
    plate->onEnd = [&](GameObject* other) {
        if (other == crate) door->sendMessage(MESSAGE_TOGGLE);
    };

    ASSERT_TRUE(runUntil([&] { return !door->enable; }));
    EXPECT_FALSE(door->getMainBody()->IsEnabled());
    EXPECT_EQ(moved->getWorldPos(), b2Vec2(14, 7));
    EXPECT_THAT(moved->heard, ElementsAre(MESSAGE_REPOSITIONED));
    EXPECT_FALSE(removed);

    // Removing the crate ends its contact with the plate, and the second toggle must open the way
    // for the door's body at once: no frame runs before the check.
    objects().removeGameObject(crate);
    EXPECT_TRUE(door->getMainBody()->IsEnabled());
}

TEST_F(GameObjectTest, ASensorFeelsSolidsUntilTheyAreGone) {
    Probe* feeler = probe({8, 1.5f}, b2_dynamicBody);
    // The circle is centred at about (9, 1.7), so it overlaps both probes at x = 9.3. Only the
    // wall counts, as the ghost's fixture is itself a sensor.
    const Sensor* sensor = feeler->addSensor<CircularSensor>(feeler->getMainBody(), b2Vec2(1.0f, 0.2f), 0.3f);
    Probe* ghost = probe({9.3f, 1.5f}, b2_staticBody);
    ghost->getMainFixture()->SetSensor(true);
    Probe* wall = probe({9.3f, 1.5f}, b2_staticBody);
    runFrames(2);
    EXPECT_THAT(sensor->getColliders(), ElementsAre(wall->getMainFixture()));

    objects().removeGameObject(wall);
    // Checked without running a frame, so the sensor must drop the collider during the removal
    // itself.
    EXPECT_TRUE(sensor->isFree());
}

TEST_F(GameObjectTest, AUsableObjectLeavesThePlayersReachHoweverItGoes) {
    // Two ways for a chest to go: disabled while it still exists, or destroyed on the next tick.
    // Either must take it off the player's list within a frame.
    const std::function<void(GameObject*)> exits[] = {
        [](GameObject* chest) { chest->setEnable(false); },
        [](GameObject* chest) { chest->destroyInTheNextTick = chest->noDrops = true; },
    };
    for (const auto& leave : exits) {
        GameObject* chest = spawn("Chest", player()->getWorldPos());
        runFrames(2);
        ASSERT_EQ(player()->getActionableObjects().size(), 1u);
        leave(chest);
        runFrames(1);
        EXPECT_TRUE(player()->getActionableObjects().empty());
    }
}

TEST_F(GameObjectTest, SightSweepsPassesFriendsAndStopsAtWalls) {
    runSeconds(0.5f);
    const b2Vec2 target = player()->getWorldPos();
    Probe* watcher = probe(target + b2Vec2(9, 0), b2_staticBody);
    // The watcher stands to the player's right, so it has to be flipped to look left at him.
    watcher->flipped = true;
    using Components::ViewComponent;
    auto* eyes = watcher->addComponent<ViewComponent>(watcher, watcher->world, ViewComponent::VIEW_DISTANCE,
                                                      ViewComponent::VIEW_FREQ, ViewComponent::VIEW_AMPLITUDE,
                                                      MASK_ENEMY_BULLET);
    Probe* between = probe(target + b2Vec2(4, 0), b2_staticBody);
    // A probe with the enemy filter doesn't block the view of an enemy until it casts shadows.
    setFilter(between->getMainFixture(), FILTER_ENEMY);
    const auto seesPlayer = [&] {
        eyes->lineOfSightTest();
        return eyes->sees(player());
    };

    EXPECT_TRUE(seesPlayer());
    between->castShadows = true;
    EXPECT_FALSE(seesPlayer());
    between->castShadows = false;
    player()->detectable = false;
    EXPECT_FALSE(seesPlayer());

    runFrames(7);
    EXPECT_NEAR(eyes->angle, 0.5207f, 1e-3f);
    eyes->lineOfSightTest();
    // The ray hits something that belongs to no game object, so callers can't take hitObject as
    // set whenever hit is.
    EXPECT_TRUE(eyes->hit && !eyes->hitObject) << "it looks at the floor";
}

TEST_F(GameObjectTest, TheInventoryKeepsOneWeaponOutAndForgetsDeletedItems) {
    Components::Inventory* inventory = player()->inventory;
    auto* shotgun = spawn<Weapon>("ShotgunWeapon", {20, 2});
    auto* machineGun = spawn<Weapon>("MachineGunWeapon", {22, 2});
    EXPECT_TRUE(inventory->addEquipement(shotgun, b2Vec2_zero));
    EXPECT_TRUE(inventory->addEquipement(machineGun, b2Vec2_zero));
    // Adding the second weapon puts the first away, so one weapon at most is out.
    EXPECT_FALSE(shotgun->equipped || shotgun->enable);

    machineGun->ammo = 0;
    runFrames(1);
    // A weapon without ammunition is put away but stays the current one, so currentWeapon doesn't
    // imply equipped.
    EXPECT_FALSE(machineGun->equipped);
    EXPECT_EQ(inventory->currentWeapon, machineGun);

    objects().removeGameObject(machineGun);
    EXPECT_EQ(inventory->currentWeapon, nullptr);
    EXPECT_EQ(inventory->getWeapons().back(), shotgun);
}

TEST_F(GameObjectTest, APoolHandsOutTheIdleThenTheOldestAndForgetsTheDeleted) {
    Probe* members[] = {probe({8, 5}), probe({8, 5}), probe({8, 5})};
    Pool pool;
    // Adds one member twice; the size of 2 after one removal shows that the repeat wasn't stored.
    for (Probe* member : {members[2], members[0], members[1], members[0]}) pool.addElem(member);
    // All three are enabled and newly made, so there is nothing to hand out and callers must
    // expect null.
    EXPECT_EQ(pool.getFirstElemAvailable(), nullptr);

    runSeconds(1.1f);
    members[0]->setEnable(false);
    EXPECT_EQ(pool.getFirstElemAvailable(), members[0]);
    objects().removeGameObject(members[1]);
    EXPECT_EQ(pool.getOldestElem(), members[2]);
    EXPECT_EQ(pool.size(), 2);
}

TEST_F(GameObjectTest, AViewFollowsItsOwnerAndLeavesPiecesForEightSeconds) {
    Probe* owner = probe({8, 5}, b2_staticBody);
    const engine::Weak view = owner->addComponent<Components::SpriteRenderer>(
        owner, Profile::profileWithName("Professor.plist"), 1, b2Vec2(1, 0));
    owner->setLocalAngle(b2_pi / 2);
    runFrames(1);
    // The offset (1, 0) turns with the owner and puts the view at (8, 6), and 32 pixels to the
    // unit give 192. The sprite's angle has the opposite sign to the body's and is in degrees.
    EXPECT_NEAR(view->sprite->getPosition().y, 6 * 32, 1e-3f);
    EXPECT_NEAR(view->sprite->getRotation(), -90.0f, 1e-3f);

    // Taken before explode(), which destroys the view; the pieces are then looked for under this
    // parent.
    const engine::Node* tiles = view->sprite->getParent();
    view->explode(false);
    EXPECT_FALSE(view);
    const auto isShatter = [](engine::Node* node) { return dynamic_cast<PixelShatter*>(node) != nullptr; };
    runSeconds(7.9f);
    EXPECT_EQ(std::ranges::count_if(tiles->getChildren(), isShatter), 1);
    runSeconds(0.3f);
    EXPECT_EQ(std::ranges::count_if(tiles->getChildren(), isShatter), 0);
}
