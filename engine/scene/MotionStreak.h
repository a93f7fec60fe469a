#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A ribbon that follows the positions it is given, in its parent's space, and fades behind them.
class MotionStreak : public Node {
public:
    MotionStreak(float fadeSeconds, float minimumSegment, float strokeWidth, Color3 tint, Texture* texture);

    /// Moves the ribbon's head; the node itself stays at the origin.
    void setPosition(Vec2 value) override { head = value; }
    void setBlend(Blend value) { blend = value; }
    int getPointCount() const { return static_cast<int>(points.size()); }

    void update(float dt) override;
    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    struct Point {
        Vec2 position;
        float life = 1.0f;
    };

    std::array<Vertex, 2> crossSection(std::size_t index) const;

    std::vector<Point> points;
    std::optional<Vec2> head;
    std::optional<Vec2> lastAdded;
    Ref<Texture> texture;
    Blend blend = k_blendPremultiplied;
    float fadeSeconds;
    float minimumSegment;
    float strokeWidth;
};

}
