#pragma once

#include "engine/scene/Node.h"

/// A glowing speck that wanders about a point of the level.
class FireFly : public engine::Node {
public:
    /// Adds a swarm to the level. The centre and the ranges are in the level's pixels.
    static void create(int count, engine::Vec2 center, float minRange, float maxRange);
    static FireFly* create(engine::Vec2 center, float minRange, float maxRange) {
        return engine::make<FireFly>(center, minRange, maxRange);
    }
    FireFly(engine::Vec2 swarmCenter, float minRange, float maxRange);

    /// Moves by a fixed step, whatever the frame time.
    void update(float dt) override;

private:
    float wander(float pace) const;
    void pulse();

    float noiseSeed;
    float range;
    float angle;
    engine::Vec2 center;
    float time = 0.0f;
};
