/*
 * Translates SDL events, one per call of handle(), into calls on the shared keyboard and on
 * input(). Keyboard keys are mapped by position and merged when several stand for the same Key.
 * The mouse with its left button down is passed on as one more touch, beside the fingers of a
 * touch screen. A game controller has an entry in pads from its added event to its removed event,
 * and button or axis events without such an entry are dropped.
 */
#include "engine/platform/Devices.h"

#include <algorithm>

#include "engine/scene/Stage.h"

namespace engine {
namespace {
using Key = Keyboard::Key;

constexpr int k_mouseTouchId = -1;
// As a share of full travel: a stick or trigger moved less than this reports 0.
constexpr float k_axisDeadZone = 0.15f;

// By position on the keyboard, so that the layout holds in every language.
const std::map<SDL_Scancode, Key> k_keys{
    {SDL_SCANCODE_LEFT, Key::Left},      {SDL_SCANCODE_A, Key::Left},      {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_D, Key::Right},        {SDL_SCANCODE_UP, Key::Up},       {SDL_SCANCODE_W, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},      {SDL_SCANCODE_S, Key::Down},      {SDL_SCANCODE_SPACE, Key::Jump},
    {SDL_SCANCODE_Z, Key::Jump},         {SDL_SCANCODE_RETURN, Key::Jump}, {SDL_SCANCODE_KP_ENTER, Key::Jump},
    {SDL_SCANCODE_X, Key::Shoot},        {SDL_SCANCODE_C, Key::Action},    {SDL_SCANCODE_ESCAPE, Key::Pause},
    {SDL_SCANCODE_BACKSPACE, Key::Back},
};

// A button with no entry here is ignored by handlePadButton.
const std::map<int, ControllerKey> k_padButtons{
    {SDL_CONTROLLER_BUTTON_A, KEY_A},
    {SDL_CONTROLLER_BUTTON_B, KEY_B},
    {SDL_CONTROLLER_BUTTON_X, KEY_X},
    {SDL_CONTROLLER_BUTTON_Y, KEY_Y},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, KEY_PAD_UP},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, KEY_PAD_DOWN},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, KEY_PAD_LEFT},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, KEY_PAD_RIGHT},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, KEY_LEFT_SHOULDER},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, KEY_RIGHT_SHOULDER},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, KEY_LEFT_THUMB},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, KEY_RIGHT_THUMB},
    {SDL_CONTROLLER_BUTTON_START, KEY_START},
    {SDL_CONTROLLER_BUTTON_BACK, KEY_SELECT},
    {SDL_CONTROLLER_BUTTON_GUIDE, KEY_PAUSE},
};

// In the order of SDL_GameControllerAxis.
constexpr ControllerKey k_padAxes[] = {KEY_LEFT_STICK_X,  KEY_LEFT_STICK_Y, KEY_RIGHT_STICK_X,
                                       KEY_RIGHT_STICK_Y, KEY_LEFT_TRIGGER, KEY_RIGHT_TRIGGER};

void moveMouseTouch(int x, int y) {
    input().touchDownOrMove(k_mouseTouchId, {static_cast<float>(x), static_cast<float>(y)});
}
}

Devices::Devices(Keyboard& sharedKeyboard) : keyboard(sharedKeyboard) {
    // SDL also queues an added event for each controller that is already plugged in, so those are
    // opened by the same path as later ones.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

Devices::~Devices() {
    // The controllers must be closed while the subsystem still runs; left to the member's own
    // destructor, they would be closed after it had quit.
    pads.clear();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Devices::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return handleKey(event.key);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return handleMouseButton(event.button);
        case SDL_MOUSEMOTION: return mouseDown ? moveMouseTouch(event.motion.x, event.motion.y) : void();
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return handleFinger(event.tfinger);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: return handlePadButton(event.cbutton);
        case SDL_CONTROLLERAXISMOTION: return handlePadAxis(event.caxis);
        case SDL_CONTROLLERDEVICEADDED: return openPad(event.cdevice.which);
        case SDL_CONTROLLERDEVICEREMOVED: return closePad(event.cdevice.which);
        default: return;
    }
}

void Devices::handleKey(const SDL_KeyboardEvent& event) {
    if (event.repeat) return;
    const SDL_Scancode code = event.keysym.scancode;
    const bool down = event.state == SDL_PRESSED;
    // Only mapped codes get into heldKeys, which is why the at() calls below always find their
    // key.
    if (!k_keys.contains(code)) return;

    if (down) {
        heldKeys.insert(code);
    } else {
        heldKeys.erase(code);
    }
    const Key key = k_keys.at(code);
    // A Key is down while at least one of its physical keys is. With the left arrow and A both
    // held, letting go of A leaves Key::Left down, and letting go of the arrow as well releases
    // it.
    keyboard.setKey(key, std::ranges::any_of(heldKeys, [&](SDL_Scancode held) { return k_keys.at(held) == key; }));
}

void Devices::handleMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    // Kept for the motion events, which count as a touch only while the button is down.
    mouseDown = event.state == SDL_PRESSED;
    mouseDown ? moveMouseTouch(event.x, event.y) : input().touchUp(k_mouseTouchId);
}

void Devices::handleFinger(const SDL_TouchFingerEvent& event) {
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a touch pad is the mouse
    const int id = static_cast<int>(event.fingerId);
    if (event.type == SDL_FINGERUP) return input().touchUp(id);
    // SDL gives a finger's place as fractions of the window, while touches are fed in as pixels:
    // 0.5 and 0.25 in a frame of 1280x720 are 640 and 180.
    input().touchDownOrMove(id, stage().getFrameSize().at({event.x, event.y}));
}

void Devices::handlePadButton(const SDL_ControllerButtonEvent& event) {
    // The check must come first, as pads[] would make an entry for an unknown controller.
    if (!pads.contains(event.which) || !k_padButtons.contains(event.button)) return;
    input().setButton(pads[event.which].controller, k_padButtons.at(event.button), event.state == SDL_PRESSED);
}

void Devices::handlePadAxis(const SDL_ControllerAxisEvent& event) {
    if (!pads.contains(event.which) || event.axis >= std::size(k_padAxes)) return;
    // SDL's range is -32768 to 32767, so the lowest value divided by 32767 falls just below -1 and
    // is clamped. A value of 4000 gives 0.12 and is reported as 0, while 8000 gives 0.24 and
    // passes unscaled.
    const float value = std::max(-1.0f, static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX);
    input().setAxis(pads[event.which].controller, k_padAxes[event.axis], std::abs(value) < k_axisDeadZone ? 0 : value);
}

void Devices::openPad(int deviceIndex) {
    // The added event carries a device index, but all later events carry the instance id, so the
    // id is the key of the map.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A controller that is already open is not opened a second time, and one that fails to open
    // leaves no entry.
    SDL_GameController* device = pads.contains(id) ? nullptr : SDL_GameControllerOpen(deviceIndex);
    if (!device) return;
    pads[id].device.reset(device);
    // Input keeps hold of this controller. A std::map does not move its elements, so it stays in
    // place while other pads come and go.
    input().connect(pads[id].controller);
}

void Devices::closePad(SDL_JoystickID id) {
    if (!pads.contains(id)) return;
    // Listeners are handed the controller itself, so they must hear of this before the entry is
    // erased.
    input().disconnect(pads[id].controller);
    pads.erase(id);
}

}
