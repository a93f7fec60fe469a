#pragma once

/// What an input device writes to.
class InputManagerDelegate {
public:
    virtual ~InputManagerDelegate() = default;

    /// -1 is left, 1 right.
    virtual void setXJoystickInput(float value) = 0;
    virtual float getXJoystickInput() const = 0;
    /// -1 is down, 1 up.
    virtual void setYJoystickInput(float value) = 0;
    virtual float getYJoystickInput() const = 0;
    virtual void setShootInput(bool pressed) = 0;
    virtual bool getShootInput() const = 0;
    /// 0 is released, 1 pressed.
    virtual void setJumpInput(float strength) = 0;
    virtual float getJumpInput() const = 0;
    virtual void setActionInput(bool pressed) = 0;
    virtual bool getActionInput() const = 0;
    virtual void setUsingGamePad(bool inUse) = 0;
    virtual bool isUsingGamePad() const = 0;
    /// True switches the pause on or off; false only pauses.
    virtual void setPause(bool toggle) = 0;
    virtual bool isEnabled() const = 0;

    /// Centres the stick and lets go of the three buttons.
    void releaseAll() {
        setXJoystickInput(0.0f);
        setYJoystickInput(0.0f);
        setJumpInput(0.0f);
        setShootInput(false);
        setActionInput(false);
    }
};
