#pragma once

#include "core/Events.h"
#include "core/GamepadReader.h"
#include "core/InputManagerDelegate.h"
#include "core/Singleton.h"

/// What the player is pressing, written by the touch controls or by a controller.
/// While input is disabled, the stick and the buttons read as released.
class InputManager : public Singleton<InputManager>, public InputManagerDelegate {
public:
    /// Fired when the shoot input changes, also while input is disabled.
    static inline Events::PriorityEvent<bool> s_shootPressedEvent;

    void setXJoystickInput(float value) override { xJoystickInput = value; }
    void setYJoystickInput(float value) override { yJoystickInput = value; }
    /// These two are -1, 0 or 1.
    float getXJoystickInput() const override { return quantised(xJoystickInput); }
    float getYJoystickInput() const override { return quantised(yJoystickInput); }
    void setJumpInput(float strength) override { jumpInput = strength; }
    float getJumpInput() const override { return inputEnabled ? jumpInput : 0.0f; }
    void setShootInput(bool pressed) override;
    bool getShootInput() const override { return inputEnabled && shootInput; }
    void setActionInput(bool pressed) override { actionInput = pressed; }
    bool getActionInput() const override { return inputEnabled && actionInput; }
    void setUsingGamePad(bool inUse) override { usingGamePad = inUse; }
    bool isUsingGamePad() const override { return usingGamePad; }
    void setPause(bool toggle) override;

    bool isEnabled() const override { return inputEnabled; }
    bool isInputEnabled() const { return inputEnabled; }
    void setInputEnabled(bool enabled) { inputEnabled = enabled; }

    // Whoever acts once on a press sets these: the touch button then counts only after it has been released.
    bool isWaitingForReleaseJump() const { return waitingForReleaseJump; }
    void setWaitingForReleaseJump(bool waiting) { waitingForReleaseJump = waiting; }
    bool isWaitingForReleaseShoot() const { return waitingForReleaseShoot; }
    void setWaitingForReleaseShoot(bool waiting) { waitingForReleaseShoot = waiting; }
    bool isWaitingForReleaseAction() const { return waitingForReleaseAction; }
    void setWaitingForReleaseAction(bool waiting) { waitingForReleaseAction = waiting; }

    /// Uses the current jump press up.
    void resetJumpInput();
    /// Clears every input and flag, without firing the shoot event, and enables input.
    void reset();

private:
    float quantised(float axis) const;

    bool waitingForReleaseJump = false;
    bool waitingForReleaseShoot = false;
    bool waitingForReleaseAction = false;
    float xJoystickInput = 0.0f;
    float yJoystickInput = 0.0f;
    bool actionInput = false;
    bool shootInput = false;
    float jumpInput = 0.0f;
    bool inputEnabled = true;
    bool usingGamePad = false;
    GamepadReader gamepad{this};
};
