/*
 * Turns controller events into calls on the delegate, for one controller at a time. Key and axis
 * events first pass listensTo, which adopts a device when there is none and turns away events from
 * the others. Changes of device go through setController, which lets go of the inputs first, so
 * that nothing stays pressed from the old one.
 */
#include "core/GamepadReader.h"

#include "core/InputManagerDelegate.h"

using namespace engine;

// Only stores the delegate, which may still be under construction: InputManager passes its own
// this from a member initialiser.
GamepadReader::GamepadReader(InputManagerDelegate* delegate) : delegate(delegate) {
    registerControllerListener();
}

void GamepadReader::registerControllerListener() {
    input().addControllerListener(this);
}

void GamepadReader::setController(Controller* device) {
    if (device == controller) return;
    // The device that is put down can no longer report that its keys went up.
    delegate->releaseAll();
    controller = device;
    delegate->setUsingGamePad(device != nullptr);
}

bool GamepadReader::listensTo(Controller& device) {
    // The event that adopts a device is also carried out, so after the pointer has taken over, the
    // first key pressed counts at once.
    if (!controller) setController(&device);
    return controller == &device;
}

void GamepadReader::onConnectController(Controller& device) {
    setController(&device);
}

void GamepadReader::onDisconnectedController(Controller& device) {
    if (controller != &device) return;
    setController(nullptr);
    // False can only pause, so losing the controller never resumes a game that is already paused.
    delegate->setPause(false);
}

void GamepadReader::onPointerTakesOver() {
    setController(nullptr);
}

void GamepadReader::onKeyDown(Controller& device, ControllerKey key) {
    if (listensTo(device)) setButton(key, true);
}

void GamepadReader::onKeyUp(Controller& device, ControllerKey key) {
    if (!listensTo(device)) return;
    setButton(key, false);
    // Acts on the release, so holding the key down does not switch the pause repeatedly.
    if (key == KEY_START || key == KEY_PAUSE) delegate->setPause(true);
}

void GamepadReader::setButton(ControllerKey key, bool down) {
    const float value = down ? 1.0f : 0.0f;
    switch (key) {
        case KEY_A: delegate->setJumpInput(value); break;
        case KEY_B: delegate->setActionInput(down); break;
        case KEY_X:
        case KEY_RIGHT_SHOULDER: delegate->setShootInput(down); break;
        case KEY_PAD_UP: delegate->setYJoystickInput(value); break;
        case KEY_PAD_DOWN: delegate->setYJoystickInput(-value); break;
        case KEY_PAD_LEFT: delegate->setXJoystickInput(-value); break;
        case KEY_PAD_RIGHT: delegate->setXJoystickInput(value); break;
        default: break;
    }
}

void GamepadReader::onAxisEvent(Controller& device, ControllerKey key) {
    if (!listensTo(device)) return;
    const float value = device.getValue(key);
    switch (key) {
        case KEY_LEFT_STICK_X: delegate->setXJoystickInput(value); break;
        // The device's axis grows downwards and the delegate's upwards: a reading of -0.8 is
        // passed on as 0.8, which is up.
        case KEY_LEFT_STICK_Y: delegate->setYJoystickInput(-value); break;
        case KEY_RIGHT_TRIGGER: delegate->setShootInput(value > 0.0f); break;
        default: break;
    }
}
