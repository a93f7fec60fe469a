#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A picture that fills whatever content size it is given by stretching only its middle third, each way.
class NineSlice : public Sprite {
public:
    static NineSlice* create(const std::string& file) { return make<NineSlice>(textures::get(file)); }
    static NineSlice* createWithFrame(const std::string& name) { return make<NineSlice>(frames::get(name)); }
    using Sprite::Sprite;

    /// Magnifies the corners and the edges.
    void setBorderScale(float scale) { borderScale = scale; }

    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    float borderScale = 1.0f;
};

}
