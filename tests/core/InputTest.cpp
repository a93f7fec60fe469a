/*
 * Checks how keyboard, pad and mouse input become one game state, which device is in hand, and
 * when the app is told to pause. The tests send raw input through the driver or a controller, then
 * read the InputManager singleton and the list of pause events the fixture collects.
 */
#include "app/AppEvents.h"
#include "core/InputManager.h"
#include "tests/support/GameTest.h"

using namespace engine;

class InputTest : public GameTest {
protected:
    InputManager& state() { return *InputManager::getInstance(); }

    Controller pad;
    std::vector<bool> pauses;
    // Declared after pauses, so it is destroyed first and the handler can't write to a dead
    // vector. The value recorded tells a switch of the pause (true) from a plain request to pause
    // (false).
    Events::Subscription paused = g_onAppPaused.subscribe([this](bool toggle) { pauses.push_back(toggle); });
};

TEST_F(InputTest, TheStickIsQuantisedAndDisabledInputReadsAsReleased) {
    input().connect(pad);
    // The dead zone includes 0.3 itself; beyond it the axis jumps to a full 1 with its sign
    // reversed.
    for (const auto& [value, up] : {std::pair{0.3f, 0.0f}, {0.31f, -1.0f}, {-0.31f, 1.0f}}) {
        input().setAxis(pad, KEY_LEFT_STICK_Y, value);
        EXPECT_EQ(state().getYJoystickInput(), up);
    }

    std::vector<bool> shots;
    const Events::Subscription shooting =
        InputManager::s_shootPressedEvent.subscribe([&](bool pressed) { return shots.push_back(pressed), true; }, 0);
    state().setInputEnabled(false);
    input().setButton(pad, KEY_X, true);
    input().setAxis(pad, KEY_RIGHT_TRIGGER, 1.0f);
    EXPECT_FALSE(state().getShootInput());
    EXPECT_EQ(state().getYJoystickInput(), 0);

    state().reset();
    EXPECT_TRUE(state().isEnabled());
    EXPECT_FALSE(state().getShootInput());
    // The event fired just once, although two controls were pressed and reset() ran afterwards.
    EXPECT_EQ(shots, std::vector{true});
}

TEST_F(InputTest, KeyboardPadAndMouseTakeOverInTurnAndLeaveNothingHeld) {
    driver->press(Key::Right);
    // The keyboard counts as a pad here; only the mouse tap below ends that.
    EXPECT_TRUE(state().isUsingGamePad());
    EXPECT_EQ(state().getXJoystickInput(), 1);

    input().setButton(pad, KEY_A, true);
    // The pad takes over, so the arrow key still down no longer counts.
    EXPECT_EQ(state().getXJoystickInput(), 0);
    EXPECT_EQ(state().getJumpInput(), 1);

    driver->tapAt({240, 160});
    EXPECT_FALSE(state().isUsingGamePad());
    EXPECT_EQ(state().getJumpInput(), 0);

    driver->press(Key::Shoot);
    EXPECT_TRUE(state().getShootInput());
    EXPECT_TRUE(pauses.empty());
}

TEST_F(InputTest, ReleasingStartSwitchesThePauseAndLosingThePadInHandPauses) {
    Controller spare;
    input().connect(spare);
    input().setButton(pad, KEY_START, true);
    // The spare isn't the pad in hand, so losing it must not pause.
    input().disconnect(spare);
    EXPECT_TRUE(pauses.empty());

    input().setButton(pad, KEY_START, false);
    input().disconnect(pad);
    EXPECT_EQ(pauses, (std::vector{true, false}));
}

TEST_F(InputTest, AGameLaunchedAgainInOneProcessHasNoDeviceOfTheLastInHand) {
    driver->press(Key::Right);
    EXPECT_TRUE(state().isUsingGamePad());
    // Run by hand to relaunch within one test; the second SetUp() leaves a game for the
    // framework's own TearDown().
    TearDown();
    SetUp();
    EXPECT_FALSE(state().isUsingGamePad());
    EXPECT_EQ(state().getXJoystickInput(), 0);
}
