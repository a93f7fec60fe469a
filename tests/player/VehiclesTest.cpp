/*
 * Puts the player into each vehicle, drives and fires it with the keys, and checks its motion, its
 * sounds and what becomes of him. Most tests begin with drive, which builds the level around the
 * vehicle and seats him. From then on the same keys steer the vehicle, and Jump gets him out.
 * Looping sounds are compared as a whole list, so a sound started twice or left running fails the
 * test.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "core/GraphicsManager.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Sprite.h"
#include "level/LevelManager.h"
#include "player/Character.h"
#include "player/projectiles/Ammo.h"
#include "player/projectiles/BulletsPool.h"
#include "player/vehicles/Boat.h"
#include "player/vehicles/Car.h"
#include "player/vehicles/Tank.h"
#include "player/vehicles/Ufo.h"
#include "tests/support/LevelTest.h"
#include "world/lights/LightGameObject.h"

using engine::audio::getLoopingEffects;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {
class VehiclesTest : public LevelTest {
protected:
    /// Starts a level with the vehicle, lets it settle and climbs in.
    template <class T>
    T* drive(const char* type, const b2Vec2& position, std::vector<TestObject> others = {}) {
        others.push_back({type, position, {{"name", "ride"}}});
        start({.objects = others});
        T* vehicle = find<T>("ride");
        runSeconds(1);
        // He has to stand inside the trigger for a few frames before Action is pressed, so that
        // the contact has been noticed.
        movePlayer(fixtureBox(vehicle->getTrigger()).GetCenter());
        runFrames(3);
        screenshot(std::string(type) + " empty");
        tap(Key::Action);
        // GoogleTest's ASSERT macros need a function that returns void, so this one can only use
        // EXPECT and hands the vehicle back in any case.
        EXPECT_EQ(vehicle->driver, player());
        return vehicle;
    }

    // The bits are widened to int so that they compare directly with pairs of plain hexadecimal
    // literals.
    static std::pair<int, int> filterOf(const GameObject* vehicle) {
        const b2Filter& filter = vehicle->getMainFixture()->GetFilterData();
        return {filter.categoryBits, filter.maskBits};
    }
};

TEST_F(VehiclesTest, TheTanksGunIsDrawnBehindItsBodyAndTheCarsBetweenItsBodyAndWheels) {
    start({.objects = {{"Car", {8, 2}}, {"Tank", {16, 2.5f}}}});
    const auto& level = GraphicsManager::getInstance()->getTilesNode()->getChildren();
    // Siblings draw by their z, and in the order they were added where it is the same.
    const auto drawingOrder = [&level](const char* frame) {
        const auto shown = std::ranges::find_if(level, [frame](const auto& node) {
            const auto* sprite = dynamic_cast<const engine::Sprite*>(node.get());
            return sprite && sprite->getFrame() == engine::frames::get(frame);
        });
        EXPECT_NE(shown, level.end()) << frame;
        // Pairs compare by z first and by position among the siblings second, just as the nodes
        // are drawn. A missing frame has already failed above, and the 0 only avoids reading past
        // the end.
        return std::pair{shown == level.end() ? 0 : (*shown)->getLocalZOrder(), shown - level.begin()};
    };
    EXPECT_LT(drawingOrder("tankCannon.png"), drawingOrder("tankBody.png"));
    EXPECT_LT(drawingOrder("carBody.png"), drawingOrder("carCannon.png"));
    EXPECT_LT(drawingOrder("carCannon.png"), drawingOrder("carWheel.png"));
}

TEST_F(VehiclesTest, ADrivenCarStandsInForThePlayerUntilHeJumpsOut) {
    Car* car = drive<Car>("Car", {5, 1.5f}, {{"Coin", {12, 2}, {{"name", "coin"}}}});
    // While it is driven, the car carries the extra category bit 0x0040, and its mask has the bits
    // 0x0180 that the empty car lacks.
    EXPECT_EQ(filterOf(car), std::pair(0x0044, 0xFFFB));
    EXPECT_EQ(objects().getEnemyTarget(), car);
    EXPECT_FALSE(player()->enable);

    press(Key::Right);
    runSeconds(2.8f);
    screenshot("Car driving");
    EXPECT_NEAR(car->getLinearVelocity().x, 9.9f, 0.2f);
    EXPECT_THAT(getLoopingEffects(), ElementsAre("sounds/vehicles/car_idle_loop.wav"));
    // A collected coin may be disabled or already destroyed at this point, and both count.
    EXPECT_TRUE(!find("coin") || !find("coin")->isActive());

    release(Key::Right);
    tap(Key::Jump);
    EXPECT_FALSE(car->driver);
    EXPECT_TRUE(player()->isActive());
    EXPECT_LT(b2Distance(player()->getWorldPos(), car->getWorldPos()), 1.0f);
    EXPECT_EQ(filterOf(car), std::pair(0x0004, 0xFE7B));
    EXPECT_THAT(getLoopingEffects(), IsEmpty());
}

TEST_F(VehiclesTest, AKillingBulletWrecksTheCarAndItsDriver) {
    // The weak pointer lets the test see the car being destroyed.
    engine::Weak<Car> car = drive<Car>("Car", {8, 1.5f});
    car->life = 0.5f;
    press(Key::Right);
    runFrames(2);
    Ammo* bullet = BulletsPool::getInstance()->getFirstElemAvailable("Bullet", MASK_ENEMY_BULLET);
    // The second argument is an impulse and not a velocity, which is why it is so small.
    bullet->launch(car->getWorldPos() + b2Vec2(3, 0), {-0.04f, 0});
    ASSERT_TRUE(runUntil([&] { return !car; }, 60));
    runFrames(12);
    screenshot("Car wrecked");
    // The player outlives the wreck as an object, dead and without a vehicle, so nothing may still
    // tie him to the destroyed car.
    ASSERT_TRUE(player());
    EXPECT_EQ(player()->life, 0.0f);
    EXPECT_FALSE(player()->getVehicle());
    EXPECT_THAT(getLoopingEffects(), IsEmpty());
}

TEST_F(VehiclesTest, TheCarsGunKeepsItsPaceAndItsAimWhileFiring) {
    Car* car = drive<Car>("Car", {8, 1.5f});
    hold(Key::Up, 2);
    press(Key::Shoot);
    hold(Key::Down, 1);
    screenshot("Car firing");
    // Down is held for a whole second while the gun fires, yet the barrel stays upright where Up
    // had brought it.
    EXPECT_NEAR(car->cannon->GetAngle(), b2_pi / 2, 0.15f);
    EXPECT_EQ(driver->timesPlayed("sounds/weapons/guns/machine_gun.wav"), 6);
}

TEST_F(VehiclesTest, TheTankAimsNoLowerThanLevelFiresOneRocketAndCrushesCrates) {
    Tank* tank = drive<Tank>("Tank", {12, 1.1f}, {{"Crate", {15, 1.5f}, {{"name", "crate"}}}});
    hold(Key::Right, 1.2f);
    EXPECT_FALSE(find("crate"));
    runSeconds(2);

    // Down stays pressed through the turn and the two seconds after it, so the barrel would go
    // below level if it could. Level to the left is an angle of pi.
    press(Key::Down);
    hold(Key::Left, 0.1f);
    runSeconds(2);
    EXPECT_NEAR(tank->cannon->GetAngle(), b2_pi, 0.1f);
    hold(Key::Shoot, 0.15f);
    screenshot("Tank firing");
    EXPECT_EQ(all<Ammo>().size(), 1u);
}

TEST_F(VehiclesTest, ASavedTankComesBackInOnePiece) {
    Tank* tank = drive<Tank>("Tank", {8, 1.1f});
    hold(Key::Right, 2);
    // The tank has to come to rest first, or it would roll on after its place is noted.
    runSeconds(3);
    const b2Vec2 parked = tank->getWorldPos();
    LevelManager::getInstance()->saveGame();
    startFile("");

    // Loading builds a new tank, so the old pointer must not be used any more.
    tank = find<Tank>("ride");
    EXPECT_LT(b2Distance(tank->getWorldPos(), parked), 0.1f);
    // The tank consists of several bodies, and each has to be restored near the others. One left
    // behind would be further than 1.3 metres from the parking place.
    for (const b2Body* part : tank->getBodies()) EXPECT_LT(b2Distance(part->GetPosition(), parked), 1.3f);
    EXPECT_TRUE(player()->isActive());
}

TEST_F(VehiclesTest, TheUfoHoversAndItsLaserHumsOnceUntilTheDriverLeaves) {
    Ufo* ufo = drive<Ufo>("Ufo", {8, 5.5f});
    hold(Key::Right, 1.5f);
    EXPECT_NEAR(ufo->getLinearVelocity().x, 5.0f, 0.2f);
    runSeconds(2);
    EXPECT_NEAR(ufo->getWorldPos().y, 5.5f, 0.01f);

    const LightGameObject* glow = nullptr;
    press(Key::Shoot);
    runSeconds(2);
    screenshot("Ufo firing");
    EXPECT_THAT(getLoopingEffects(), ElementsAre("laser.mp3"));
    // The ray ends on the floor of the arena, whose top is at 1.
    EXPECT_NEAR(ufo->rayEnd.y, 1.0f, 0.02f);
    for (const LightGameObject* light : all<LightGameObject>()) {
        if (light->type == LightTypePulse) glow = light;
    }
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->getWorldPos(), 0.5f * (ufo->rayStart + ufo->rayEnd));

    // Shoot is still held, so it is the driver's leaving that has to switch off both the sound and
    // the light.
    tap(Key::Jump);
    EXPECT_THAT(getLoopingEffects(), IsEmpty());
    EXPECT_FALSE(glow->enable);
}

TEST_F(VehiclesTest, TheBoatDoesNotMoveOnLand) {
    Boat* boat = drive<Boat>("Boat", {5, 1.5f});
    hold(Key::Right, 2);
    EXPECT_NEAR(boat->getWorldPos().x, 5.0f, 0.05f);
}

TEST_F(VehiclesTest, TheBoatCrossesWaterAndNeverCapsizes) {
    Boat* boat = drive<Boat>("Boat", {5, 3.3f}, {{"Water", {20, 2}, {}, {38, 2}}});
    hold(Key::Right, 4);
    screenshot("Boat driving");
    EXPECT_GT(boat->getWorldPos().x, 13.0f);
    // Left alone, a spin of 90 radians per second would turn the boat by about 3 radians in two
    // frames, far past the limit of pi / 4.
    boat->getMainBody()->SetAngularVelocity(90);
    runFrames(2);
    EXPECT_LE(boat->getWorldAngle(), b2_pi / 4);
}
}
