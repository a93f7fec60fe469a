/*
 * Turns the player to the stick's side and reports his held buttons to the usable objects, unless
 * he is inactive, dead or hurt.
 */
#include "player/CharacterController.h"

#include <cmath>

#include "core/InputManager.h"

namespace Components {

void CharacterController::update(float) {
    if (!isActive() || owner->deadFlag || owner->hurtFlag) return;
    const InputManager* input = InputManager::getInstance();
    const float x = input->getXJoystickInput();
    // He keeps facing the same way while he shoots or while the stick is within the dead zone.
    if (!input->getShootInput() && std::abs(x) > k_deadZone) owner->flipped = x < 0.0f;
    pass(ACTUATOR_BUTTON_ACTION, input->getActionInput());
    pass(ACTUATOR_BUTTON_VERTICAL, input->getYJoystickInput() != 0.0f);
}

void CharacterController::pass(ACTUATOR_BUTTON button, bool held) {
    held ? actuator->actionStarts(button) : actuator->actionEnds(button);
}

}
