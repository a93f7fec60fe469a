#pragma once

#include "engine/scene/RenderTexture.h"

class b2World;
class GLESRenderer;

/// The light map: a small picture of how much light reaches each part of the screen. It owns the shadow engine.
class ShadowRTT : public engine::RenderTexture {
public:
    /// Its size, as a fraction of the screen's.
    static constexpr float k_scale = 0.25f;

    static ShadowRTT* create(engine::Size screen, b2World* world, GLESRenderer* renderer) {
        return engine::make<ShadowRTT>(screen, world, renderer);
    }
    ShadowRTT(engine::Size screen, b2World* world, GLESRenderer* renderer);
    ~ShadowRTT() override;

    void visit(engine::Renderer& renderer, const engine::Mat4& parentTransform) override;
};
