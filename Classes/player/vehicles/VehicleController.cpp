#include "player/vehicles/VehicleController.h"

#include "core/InputManager.h"
#include "player/vehicles/Vehicle.h"

namespace Components {

VehicleController::VehicleController(Vehicle* vehicle) : Component(vehicle), vehicle(vehicle) {}

void VehicleController::update(float /*dt*/) {
    if (!isActive() || !vehicle->driver) return;
    const InputManager* input = InputManager::getInstance();
    if (input->getJumpInput() != 0.0f) {
        vehicle->ejectDriver();
    } else {
        vehicle->control({input->getXJoystickInput(), input->getYJoystickInput()}, input->getShootInput());
    }
}

}
