/*
 * Maps keys to controller input: the named buttons pass straight through, while each direction
 * press gets a rising number from which both stick axes are worked out again.
 */
#include "engine/platform/Keyboard.h"

namespace engine {

void Keyboard::setKey(Key key, bool down) {
    switch (key) {
        case Key::Jump: return input().setButton(controller, KEY_A, down);
        case Key::Shoot: return input().setButton(controller, KEY_X, down);
        case Key::Action: return input().setButton(controller, KEY_B, down);
        case Key::Pause: return input().setButton(controller, KEY_START, down);
        case Key::Back: return input().setButton(controller, KEY_SELECT, down);
        default: break;
    }
    // Directions come first in Key, so they index the array. Left pressed as 1, then Right as 2,
    // gives +1; releasing Right stores 0 and the axis falls back to -1.
    directionPressedAt[static_cast<int>(key)] = down ? ++pressCount : 0;
    updateAxis(KEY_LEFT_STICK_X, Key::Left, Key::Right);
    updateAxis(KEY_LEFT_STICK_Y, Key::Up, Key::Down);
}

void Keyboard::updateAxis(ControllerKey axis, Key negative, Key positive) {
    const unsigned negativeAt = directionPressedAt[static_cast<int>(negative)];
    const unsigned positiveAt = directionPressedAt[static_cast<int>(positive)];
    input().setAxis(controller, axis, positiveAt > negativeAt ? 1.0f : positiveAt < negativeAt ? -1.0f : 0.0f);
}

}
