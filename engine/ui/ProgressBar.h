#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A sprite frame of which only a share, from the left, is drawn. It starts full.
class ProgressBar : public Sprite {
public:
    static ProgressBar* create(const std::string& frameName) { return make<ProgressBar>(frames::get(frameName)); }
    using Sprite::Sprite;

    /// Clamped to 0 to 100.
    void setPercent(float value);
    float getPercent() const { return percent; }

    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    float percent = 100.0f;
};

}
