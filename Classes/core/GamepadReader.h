#pragma once

#include "engine/platform/Input.h"

class InputManagerDelegate;

/// Maps the keys of the controller that was picked up last, which may be the keyboard, onto the game's input.
class GamepadReader : public engine::ControllerListener {
public:
    explicit GamepadReader(InputManagerDelegate* delegate);

    void onConnectController(engine::Controller& device) override;
    void onDisconnectedController(engine::Controller& device) override;
    void onKeyDown(engine::Controller& device, engine::ControllerKey key) override;
    void onKeyUp(engine::Controller& device, engine::ControllerKey key) override;
    void onAxisEvent(engine::Controller& device, engine::ControllerKey key) override;
    void onPointerTakesOver() override;

private:
    void registerControllerListener();
    /// Null leaves the game to the touch controls.
    void setController(engine::Controller* device);
    /// Whether the device is the adopted one. It is adopted when there is none.
    bool listensTo(engine::Controller& device);
    void setButton(engine::ControllerKey key, bool down);

    InputManagerDelegate* delegate;
    engine::Weak<engine::Controller> controller;
};
