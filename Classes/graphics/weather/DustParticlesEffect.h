#pragma once

#include <array>

#include "engine/scene/Layer.h"

/// Fog: drifting banks over the whole screen, and faint motes that blow through them.
class DustParticlesEffect : public engine::Layer {
public:
    static DustParticlesEffect* create() { return engine::make<DustParticlesEffect>(); }
    DustParticlesEffect();

    void update(float dt) override;

private:
    struct Mote {
        engine::Ref<engine::Node> sprite;
        engine::Vec2 velocity;
        float fadeLevel = 0.0f;
    };

    static void initParticle(Mote& mote);
    void addBanks();

    std::array<Mote, 200> motes;
};
