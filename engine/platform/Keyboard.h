#pragma once

#include <array>

#include "engine/platform/Input.h"

namespace engine {

/// Presents the keyboard as a game controller. Of two opposite directions held together, the later one counts.
class Keyboard {
public:
    enum class Key { Left, Right, Up, Down, Jump, Shoot, Action, Pause, Back };

    void setKey(Key key, bool down);

private:
    void updateAxis(ControllerKey axis, Key negative, Key positive);

    Controller controller;
    std::array<unsigned, 4> directionPressedAt{};  // by Key; 0 while up
    unsigned pressCount = 0;
};

}
