/*
 * Hangs four circular sensors on the walker's main body, two beside it for walls and two below its
 * sides for ledges, and answers each question from whether the matching sensor is free.
 */
#include "enemies/EdgeProbes.h"

#include "ai/Sensor.h"
#include "core/GameObject.h"
#include "physics/BodyBuilder.h"

namespace {
// Both in radii of the walker.
constexpr float k_ledgeProbeDepth = 1.5f;
constexpr float k_ledgeProbeSize = 0.5f;
}  // namespace

EdgeProbes::EdgeProbes(GameObject& walker, float radius, float wallProbeSize, const CollisionFilter& filter) {
    // Everything scales with the walker: for a radius of 0.4, the left ledge probe is centred at
    // (-0.4, -0.6) with size 0.2.
    const auto addProbe = [&](const b2Vec2& centre, float size) {
        Sensor* probe = walker.addSensor<CircularSensor>(walker.getMainBody(), radius * centre, radius * size);
        setFilter(probe->getFixture(), filter);
        return probe;
    };
    leftLedgeSensor = addProbe({-1.0f, -k_ledgeProbeDepth}, k_ledgeProbeSize);
    rightLedgeSensor = addProbe({1.0f, -k_ledgeProbeDepth}, k_ledgeProbeSize);
    leftWallSensor = addProbe({-1.0f, 0.0f}, wallProbeSize);
    rightWallSensor = addProbe({1.0f, 0.0f}, wallProbeSize);
}

bool EdgeProbes::wallOn(bool leftSide) const {
    return !(leftSide ? leftWallSensor : rightWallSensor)->isFree();
}

bool EdgeProbes::ledgeOn(bool leftSide) const {
    // The opposite reading to a wall probe: here a free sensor is the bad sign, as it finds no
    // floor on that side.
    return (leftSide ? leftLedgeSensor : rightLedgeSensor)->isFree();
}
