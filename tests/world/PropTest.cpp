/*
 * Checks how props behave over time: a fan, a fading panel, a respawner, plants and trees, a lamp
 * and a soft body. A test places the prop, lets the level run for a set time and reads the state
 * of a body, sprite or child object. Several times sit just before or after a delay of the prop
 * and add up within the test, so they can't be changed one by one.
 */
#include "graphics/weather/WeatherSystem.h"
#include "level/LevelManager.h"
#include "tests/support/LevelTest.h"
#include "views/world/PlantRenderer.h"
#include "world/props/Respawner.h"
#include "world/props/SecretPanel.h"
#include "world/props/SoftBody.h"
#include "world/props/Tree.h"

namespace {

using PropTest = LevelTest;

TEST_F(PropTest, AFanLiftsACrateAtASteadySpeed) {
    start();
    spawn("Fan", {10, 11}, {{"width", 2.0f}, {"height", 20.0f}});
    const GameObject* crate = spawn("Crate", {10, 1.3f});
    runSeconds(0.9f);
    EXPECT_NEAR(crate->getLinearVelocity().y, 8.55f, 0.15f);
}

TEST_F(PropTest, APanelSavedWhileFadingGoesOnFading) {
    start({.objects = {{"SecretPanel", {8, 3}, {{"name", "panel"}, {"activated", false}}, {3, 2}}}});
    // Looks the panel up anew on each call, so no pointer to it is kept across startFile.
    const auto alpha = [&] { return find<SecretPanel>("panel")->getColor().a; };
    EXPECT_EQ(alpha(), 0);
    find("panel")->sendMessage(MESSAGE_TOGGLE);
    runSeconds(0.5f);
    LevelManager::getInstance()->saveGame();
    startFile("");
    EXPECT_NEAR(alpha(), 0.5f, 0.05f);
    // The fade takes one second. Half done at the save, it would stand at 1.1 after 0.6 seconds
    // more, and has to stop at exactly 1.
    runSeconds(0.6f);
    EXPECT_EQ(alpha(), 1);
}

TEST_F(PropTest, ARespawnerRefillsUpToItsLimit) {
    start();
    auto* respawner = spawn<Respawner>("Respawner", {12, 3}, {{"delay", 1.0f}, {"maxObjects", 2}, {"width", 4.0f}});
    const auto countAfter = [&](float seconds) {
        runSeconds(seconds);
        return respawner->getObjectsCreated().size();
    };
    // One object comes per delay of 1 second: none at 0.9, one at 1.5, two at 3.5, when a third
    // would be due but for the limit.
    EXPECT_EQ(countAfter(0.9f), 0u);
    EXPECT_EQ(countAfter(0.6f), 1u);
    EXPECT_EQ(countAfter(2), 2u);

    // The killed object has to leave the list within 0.1 seconds, and its place is filled about
    // one delay later.
    respawner->getObjectsCreated().front()->kill(nullptr);
    EXPECT_EQ(countAfter(0.1f), 1u);
    EXPECT_EQ(countAfter(1), 2u);

    // The weak reference empties when its object is gone, which tells a destroyed object from one
    // merely taken off the list.
    const engine::Weak<GameObject> made = respawner->getObjectsCreated().front();
    respawner->destroyAllCreatedObjects();
    EXPECT_EQ(countAfter(0.1f), 0u);
    EXPECT_FALSE(made);
}

TEST_F(PropTest, ATreeBendsInTheWindAndSpringsBack) {
    start();
    const b2Body* tip = spawn<Tree>("Tree", {10, 1.5f})->tips.front();
    const b2Vec2 rest = tip->GetPosition();
    // Gives the tip's distance from where it stood at the spawn, after four seconds in this wind.
    // The second call, with no wind, has to come out at less than half the first.
    const auto bendIn = [&](engine::Vec2 wind) {
        WeatherSystem::getInstance()->setWind(wind);
        runSeconds(4);
        return b2Distance(tip->GetPosition(), rest);
    };
    const float bent = bendIn({10, 0});
    EXPECT_GT(bent, 0.1f);
    EXPECT_LT(bendIn({}), bent / 2);
}

TEST_F(PropTest, APlantBendsTheWayItIsBrushed) {
    start({.objects = {{"Plant", {6, 1.5f}, {{"name", "plant"}}}}});
    const engine::Sprite* sprite = find("plant")->getComponent<Components::PlantRenderer>()->getNode();
    const engine::SpriteFrame* upright = sprite->getFrame();
    for (const auto& [key, bend] : {std::pair{Key::Right, "plant_right"}, {Key::Left, "plant_left"}}) {
        press(key);
        ASSERT_TRUE(runUntil([&] { return sprite->getFrame() != upright; }));
        EXPECT_EQ(sprite->getFrame(), engine::animations::get(bend)->getFrames().front().get());
        // Leaves time to walk clear and for the plant to stand up again. Were it still bent, the
        // next runUntil would end at once, on the frame of the wrong side.
        runSeconds(0.7f);
        release(key);
    }
}

TEST_F(PropTest, ALampSwingsWithItsLightAndComesToRest) {
    start();
    GameObject* lamp = spawn("Lamp", {10, 6});
    const GameObject* light = lamp->children.front();
    lamp->setLinearVelocity({3, 0});
    runSeconds(0.3f);
    EXPECT_GT(light->getWorldPos().x, 10.3f);
    runSeconds(12);
    // At rest the light hangs one tile below the lamp's starting point and faces straight down,
    // which is -pi / 2.
    EXPECT_LT(b2Distance(light->getWorldPos(), {10, 5}), 0.15f);
    EXPECT_NEAR(light->getWorldAngle(), -b2_pi / 2, 0.1f);
}

TEST_F(PropTest, ASoftBodyKeepsItsShapeAndLeavesNothingBehind) {
    start();
    const int bodiesBefore = objects().world->GetBodyCount();
    {
        // The inner scope ends the blob's life before the bodies are counted again.
        const SoftBody blob(objects().world, {10, 2});
        runSeconds(2);
        EXPECT_NEAR(blob.getCentreBody()->GetPosition().y, 1.25f, 0.05f);
    }
    EXPECT_EQ(objects().world->GetBodyCount(), bodiesBefore);
}

}  // namespace
