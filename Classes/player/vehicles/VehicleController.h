#pragma once

#include "core/Component.h"

class Vehicle;

namespace Components {

/// Hands the player's input to the vehicle that he drives; jump lets him out.
class VehicleController : public Component {
public:
    explicit VehicleController(Vehicle* vehicle);

    void update(float dt) override;

private:
    Vehicle* const vehicle;
};

}
