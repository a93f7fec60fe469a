#pragma once

#include "engine/particles/ParticleEmitter.h"

/// Snow in a wind that rises and falls. The node belongs at the centre of the screen.
class SnowEffect : public engine::Node {
public:
    static SnowEffect* create() { return engine::make<SnowEffect>(); }
    SnowEffect();

    void update(float dt) override;

private:
    engine::Ref<engine::ParticleEmitter> flakes;
    engine::Vec2 calmGravity;
    float time = 0.0f;
};
