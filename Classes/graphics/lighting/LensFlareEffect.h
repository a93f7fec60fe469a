#pragma once

#include <array>

#include "engine/base/Weak.h"
#include "engine/scene/Sprite.h"

class LightGameObject;

/// Glints strung along the line from a light through the middle of the screen, where this node must stand.
class LensFlareEffect : public engine::Node {
public:
    static LensFlareEffect* create(LightGameObject* light) { return engine::make<LensFlareEffect>(light); }
    explicit LensFlareEffect(LightGameObject* light);

    using Node::setColor;
    void setColor(float r, float g, float b);
    /// Whether a point of this node's space is on screen.
    static bool lightVisible(engine::Vec2 point);
    void draw(engine::Renderer& renderer, const engine::Mat4& transform) override;

private:
    static constexpr int k_count = 5;
    static constexpr std::array<const char*, k_count> s_spriteNames{"mainFlare.png", "flare1.png", "flare3.png",
                                                                    "flare1.png", "flare3.png"};
    /// 0 is on the light, 1 opposite it.
    static constexpr std::array<float, k_count> s_elementDistances{0.0f, -0.2f, 0.3f, 0.6f, 0.8f};
    static constexpr std::array<float, k_count> s_elementScales{0.1f, 0.02f, 0.03f, 0.04f, 0.02f};

    engine::Weak<LightGameObject> light;
    float halfDiagonal;
    std::array<engine::Ref<engine::Sprite>, k_count> sprites;
};
