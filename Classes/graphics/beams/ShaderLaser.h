#pragma once

#include <vector>

#include "engine/scene/Sprite.h"

/// One side of one layer of a ShaderLaser.
class ShaderHalfLaser : public engine::Sprite {
public:
    ShaderHalfLaser();

    void setStart(engine::Vec2 point);
    void setEnd(engine::Vec2 point);
    /// +1 or -1: the side of the beam that this half draws.
    void setPorN(float side) { PorN = side; }
    void update(float dt) override;

    float kLightColor = 1.0f;
    float kGlowColor = 1.0f;
    float noiseScale = 1.0f;
    float highlight = 1.0f;

private:
    void updateStartAndEnd();
    void updateUniforms();

    engine::Vec2 start;
    engine::Vec2 end;
    float PorN = 1.0f;
};

/// A beam of seething plasma: a wide soft glow around a narrow bright core, drawn by a shader from masks and noise.
class ShaderLaser : public engine::Node {
public:
    static ShaderLaser* create() { return engine::make<ShaderLaser>(); }
    ShaderLaser();

    void setStart(engine::Vec2 point);
    void setEnd(engine::Vec2 point);

private:
    std::vector<engine::Ref<ShaderHalfLaser>> halves;
};
