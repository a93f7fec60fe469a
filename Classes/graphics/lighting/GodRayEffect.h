#pragma once

#include <array>

#include "engine/scene/RenderTexture.h"

/// Computes shafts of light through the gaps of a scene: a flare, masked by the scene and smeared away from the light.
/// It draws nothing on screen, and must stand in the middle of it.
class GodRayEffect : public engine::Node {
public:
    /// The light's position is in fractions of the window from its lower left.
    static GodRayEffect* create(engine::Size window, engine::PixelFormat format, engine::RenderTexture* scene,
                                engine::Vec2 lightPosition, float flareScale) {
        return engine::make<GodRayEffect>(window, format, scene, lightPosition, flareScale);
    }
    GodRayEffect(engine::Size window, engine::PixelFormat format, engine::RenderTexture* scene,
                 engine::Vec2 lightPosition, float flareScale);

    /// Moves the point that the rays come from; the flare stays.
    void setLightPosition(engine::Vec2 position);
    /// The last step's target: its picture covers the whole window.
    engine::RenderTexture* getResult() const { return targets.back(); }
    engine::Texture* getTexture() const { return getResult()->getTexture(); }

private:
    std::array<engine::Ref<engine::RenderTexture>, 3> targets;
    std::array<engine::Ref<engine::Sprite>, 4> passes;
};

/// The same rays in a single, dearer pass from the middle of the screen, shown by its own sprite.
class GodRayRTT : public engine::RenderTexture {
public:
    static GodRayRTT* create(engine::Size window, engine::PixelFormat format, engine::RenderTexture* scene) {
        return engine::make<GodRayRTT>(window, format, scene);
    }
    GodRayRTT(engine::Size window, engine::PixelFormat format, engine::RenderTexture* scene);
};
