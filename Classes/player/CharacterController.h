#pragma once

#include "core/ActionableGameObject.h"

namespace Components {

/// Turns the player to the stick's side and passes his presses to the usable objects within reach.
/// His state machine reads the input for his movement, and his weapon for its shots.
class CharacterController : public Component {
public:
    /// The stick counts as pushed beyond this.
    static constexpr float k_deadZone = 0.1f;

    explicit CharacterController(ActuatorGameObject* player) : Component(player), actuator(player) {}

    void update(float dt) override;

private:
    void pass(ACTUATOR_BUTTON button, bool held);

    ActuatorGameObject* actuator;
};

}
