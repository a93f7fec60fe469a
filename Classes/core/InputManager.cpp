/*
 * Stores raw input and filters it on reading, so a button held while input is disabled counts
 * again once it is enabled.
 */
#include "core/InputManager.h"

#include "app/AppEvents.h"

namespace {

constexpr float k_stickThreshold = 0.3f;

}

float InputManager::quantised(float axis) const {
    return inputEnabled && std::abs(axis) > k_stickThreshold ? std::copysign(1.0f, axis) : 0.0f;
}

void InputManager::setShootInput(bool pressed) {
    if (pressed == shootInput) return;
    shootInput = pressed;
    s_shootPressedEvent.notify(pressed);
}

void InputManager::setPause(bool toggle) {
    g_onAppPaused.notify(toggle);
}

void InputManager::resetJumpInput() {
    setJumpInput(0.0f);
    waitingForReleaseJump = true;
}

void InputManager::reset() {
    // Cleared directly, so that setShootInput, called by releaseAll, sees no change and stays
    // silent.
    shootInput = false;
    releaseAll();
    waitingForReleaseJump = waitingForReleaseShoot = waitingForReleaseAction = false;
    inputEnabled = true;
}
