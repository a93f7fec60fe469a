/*
 * Passes the player's input to the driven vehicle each frame. update() reads the input and either
 * ejects the driver or calls feed(), which each kind of controller translates into throttle, aim
 * and fire.
 */
#include "player/vehicles/VehicleController.h"

#include "core/InputManager.h"
#include "player/vehicles/GunVehicle.h"
#include "player/vehicles/Ufo.h"

namespace Components {

VehicleController::VehicleController(Vehicle* vehicle) : Component(vehicle), vehicle(vehicle) {}

void VehicleController::update(float /*dt*/) {
    if (!isActive() || !vehicle->driver) return;
    const InputManager* input = InputManager::getInstance();
    // Jumping out takes the whole frame: no input is fed to a vehicle just left.
    if (input->getJumpInput() != 0.0f) {
        vehicle->ejectDriver();
    } else {
        feed({input->getXJoystickInput(), input->getYJoystickInput()}, input->getShootInput());
    }
}

UfoController::UfoController(Ufo* ufo) : VehicleController(ufo), ufo(ufo) {}

void UfoController::feed(const b2Vec2& stick, bool firing) {
    ufo->setInput(stick.x, stick.y);
    // Passed on when false too, as that switches the laser off.
    ufo->shoot(firing);
}

void BoatController::feed(const b2Vec2& stick, bool /*firing*/) {
    vehicle->throttle = stick.x;
}

GunVehicleController::GunVehicleController(GunVehicle* armed) : VehicleController(armed), armed(armed) {}

void GunVehicleController::feed(const b2Vec2& stick, bool firing) {
    armed->throttle = stick.x;
    // A zero aim makes the vehicles' moveCannon() hold the last angle, while the stick goes on
    // driving.
    armed->setInput(firing ? b2Vec2_zero : stick);
    if (firing) armed->shoot();
}

}
