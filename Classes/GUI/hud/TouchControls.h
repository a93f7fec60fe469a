#pragma once

#include "GUI/hud/TouchButton.h"
#include "GUI/hud/TouchJoystick.h"

/// The HUD's stick and its jump, shoot and action buttons.
class TouchControls : public engine::Node {
public:
    TouchControls();

    /// Hands their state to the InputManager, and shows those that are of use to the player.
    void writeInput();

private:
    void addStick();
    TouchButtonSkin* addButton(const std::string& name, engine::Vec2 position);

    engine::Ref<TouchJoystickSkin> joystickBase;
    engine::Ref<TouchButtonSkin> jumpButtonBase;
    engine::Ref<TouchButtonSkin> shootButtonBase;
    engine::Ref<TouchButtonSkin> actionButtonBase;
};
