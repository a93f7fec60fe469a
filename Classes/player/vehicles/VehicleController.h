#pragma once

#include <box2d/b2_math.h>

#include "core/Component.h"

class GunVehicle;
class Ufo;
class Vehicle;

namespace Components {

/// Hands the player's input to the vehicle that he drives; jump lets him out.
class VehicleController : public Component {
public:
    explicit VehicleController(Vehicle* vehicle);

    void update(float dt) override;

protected:
    /// What the driver asks for, once a frame: the stick, and whether the fire button is held.
    virtual void feed(const b2Vec2& stick, bool firing) = 0;

    Vehicle* const vehicle;
};

class UfoController : public VehicleController {
public:
    explicit UfoController(Ufo* ufo);

private:
    void feed(const b2Vec2& stick, bool firing) override;

    Ufo* const ufo;
};

class BoatController : public VehicleController {
public:
    using VehicleController::VehicleController;

private:
    void feed(const b2Vec2& stick, bool firing) override;
};

/// The stick both drives and aims; the gun keeps its aim while it fires.
class GunVehicleController : public VehicleController {
public:
    explicit GunVehicleController(GunVehicle* armed);

private:
    void feed(const b2Vec2& stick, bool firing) override;

    GunVehicle* const armed;
};

using CarController = GunVehicleController;
using TankController = GunVehicleController;

}
