#pragma once

#include "engine/scene/Node.h"
#include "graphics/noise/NoiseVolume.h"

/// A rectangle painted by a noise shader from a moving slice of a noise volume.
class NoiseTexture : public engine::Node {
public:
    static NoiseTexture* create(float width, float height, NoiseVolume* volume, const std::string& fragmentFile) {
        return engine::make<NoiseTexture>(engine::Size{width, height}, volume, fragmentFile);
    }
    NoiseTexture(engine::Size size, NoiseVolume* noiseVolume, const std::string& fragmentFile);

    void update(float dt) override;
    void draw(engine::Renderer& renderer, const engine::Mat4& transform) override;

    double speed = 0.0;  // passes through the volume a second

private:
    engine::Ref<NoiseVolume> volume;
    engine::Ref<engine::Material> material;
    double progress = 0.0;
};
