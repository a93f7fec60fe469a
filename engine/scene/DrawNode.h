/*
 * Stores shapes as finished quads, so a shape's colour and thickness are fixed when it is added
 * and drawing only passes them on.
 */
#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

/// Flat-coloured lines and shapes, kept until cleared.
class DrawNode : public Node {
public:
    /// The width is in window pixels.
    static DrawNode* create(float lineWidth = 2.0f) { return make<DrawNode>(lineWidth); }
    explicit DrawNode(float width) : lineWidth(width) {}

    void drawLine(Vec2 from, Vec2 to, Color4F tint);
    void drawSolidRect(Vec2 corner, Vec2 oppositeCorner, Color4F tint);
    void clear() { quads.clear(); }
    const std::vector<Quad>& getQuads() const { return quads; }

    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    std::vector<Quad> quads;
    // In window pixels; drawLine() converts it to points.
    float lineWidth;
};

}
