#pragma once

#include "core/CollisionFilters.h"

class GameObject;
class Sensor;

/// Four sensors around a round walker that feel for walls and ledges on either side.
class EdgeProbes {
public:
    /// Adds the sensors to the walker's main body; the wall probes' size is a fraction of its radius.
    EdgeProbes(GameObject& walker, float radius, float wallProbeSize, const CollisionFilter& filter);

    bool wallOn(bool leftSide) const;
    bool ledgeOn(bool leftSide) const;
    bool canWalkOn(bool leftSide) const { return !wallOn(leftSide) && !ledgeOn(leftSide); }

private:
    const Sensor* leftLedgeSensor;
    const Sensor* rightLedgeSensor;
    const Sensor* leftWallSensor;
    const Sensor* rightWallSensor;
};
