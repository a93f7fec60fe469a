#pragma once

#include "engine/scene/RenderTexture.h"

/// Shows its children as a pencil sketch on white paper, redrawn ten times a second.
class HandDrawnRTT : public engine::RenderTexture {
public:
    static HandDrawnRTT* create(engine::Size size, engine::PixelFormat format = engine::PixelFormat::RGBA8888) {
        return engine::make<HandDrawnRTT>(size, format);
    }
    HandDrawnRTT(engine::Size size, engine::PixelFormat format);
    ~HandDrawnRTT() override;

    void update(float dt) override;

private:
    void retileStrokes();

    engine::Ref<engine::Texture> strokeTexture;
    engine::Ref<engine::Texture> noiseTexture;
    engine::Ref<engine::Material> material;
    float totalTime = 0.0f;
    float redrawTimer = 0.0f;
};
