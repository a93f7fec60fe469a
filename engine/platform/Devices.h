/*
 * Declares the single entry for SDL events, handle(), and what must be remembered between them:
 * the keys held, the open controllers and the mouse button.
 */
#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <set>

#include "engine/platform/Keyboard.h"

namespace engine {

/// Turns the desktop's keyboard, mouse, touch screen and game controllers into the engine's input.
class Devices {
public:
    // The keyboard is kept by reference and must outlive this object.
    explicit Devices(Keyboard& sharedKeyboard);
    ~Devices();

    void handle(const SDL_Event& event);

private:
    struct Pad {
        std::unique_ptr<SDL_GameController, decltype(&SDL_GameControllerClose)> device{nullptr,
                                                                                       SDL_GameControllerClose};
        Controller controller;
    };

    void handleKey(const SDL_KeyboardEvent& event);
    void handleMouseButton(const SDL_MouseButtonEvent& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    void handlePadButton(const SDL_ControllerButtonEvent& event);
    void handlePadAxis(const SDL_ControllerAxisEvent& event);
    void openPad(int deviceIndex);
    void closePad(SDL_JoystickID id);

    Keyboard& keyboard;
    // Physical keys rather than logical ones, so that a Key with two of them is released only with
    // the last.
    std::set<SDL_Scancode> heldKeys;
    std::map<SDL_JoystickID, Pad> pads;
    bool mouseDown = false;
};

}
