/*
 * Checks that a button, a pressure plate and a sensor toggle the object linked to them just as
 * often as they should. The switch under test is linked to a brick that starts enabled, so a
 * disabled brick means an odd number of toggles.
 */
#include "level/LevelManager.h"
#include "player/Character.h"
#include "tests/support/LevelTest.h"
#include "views/world/ButtonRenderer.h"
#include "world/switches/Button.h"

namespace {

class SwitchTest : public LevelTest {
protected:
    /// The switch toggles a brick, which is there to begin with.
    void startWith(const std::string& type, b2Vec2 centre, engine::Size size = {1, 1}) {
        start({.objects = {{type, centre, {{"name", "switch"}, {"linkedTo", "brick"}}, size},
                           {"DestructibleBrick", {10.5f, 6.5f}, {{"name", "brick"}}}}});
    }
    bool isToggled() { return !find("brick")->enable; }
};

TEST_F(SwitchTest, AButtonTogglesOnceForEachPress) {
    startWith("Button", {3.5f, 1.5f});
    runFrames(10);
    const auto* view = find("switch")->getComponent<Components::ButtonRenderer>();
    for (bool expected : {true, false}) {
        // Half a second of holding the key has to count as one press; a second toggle would undo
        // the first.
        hold(Key::Action, 0.5f);
        runFrames(5);
        EXPECT_EQ(isToggled(), expected);
        EXPECT_EQ(view->isLocked(), !expected);
    }

    // A message to the switch itself frees the lock left by the second press, and the brick must
    // not notice it.
    find("switch")->sendMessage(MESSAGE_TOGGLE);
    EXPECT_FALSE(view->isLocked());
    EXPECT_FALSE(isToggled());
}

TEST_F(SwitchTest, APlateStaysDownUntilTheLastCrateIsGone) {
    // The plate covers x = 7.5 to 9.5, so it lies under both crates.
    startWith("PressurePlate", {8.5f, 1.125f}, {2, 0.25f});
    GameObject* first = spawn("Crate", {8, 1.5f});
    GameObject* second = spawn("Crate", {9, 2});
    runSeconds(1);
    EXPECT_TRUE(isToggled());

    first->destroyInTheNextTick = true;
    runFrames(3);
    EXPECT_TRUE(isToggled());
    second->destroyInTheNextTick = true;
    runFrames(3);
    EXPECT_FALSE(isToggled());
}

TEST_F(SwitchTest, AOneShotSensorStaysSpentAfterALoad) {
    startWith("OneShotSensor", {6, 2}, {1, 2});
    hold(Key::Right, 1);
    EXPECT_TRUE(isToggled());

    LevelManager::getInstance()->saveGame();
    startFile("");
    hold(Key::Left, 1.5f);
    // Left of 5 he has crossed the sensor, which spans 5.5 to 6.5, a second time. Had it fired
    // again, the brick would be back.
    ASSERT_LT(player()->getWorldPos().x, 5);
    EXPECT_TRUE(isToggled());
}

}  // namespace
