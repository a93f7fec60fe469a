/*
 * Turns each line or rectangle into a quad when it is added, and hands the whole list to the
 * renderer at every draw.
 */
#include "engine/scene/DrawNode.h"

#include "engine/scene/Stage.h"

namespace engine {

void DrawNode::drawLine(Vec2 from, Vec2 to, Color4F tint) {
    // Half the width goes to each side: 2 window pixels at 2 pixels per point give 0.5 points.
    const Vec2 side = (to - from).normalized().perpendicular() * (lineWidth / 2.0f / stage().getPixelsPerPoint());
    const Color4 fill = tint.toBytes();
    quads.push_back({{{from - side, {}, fill}, {to - side, {}, fill}, {from + side, {}, fill}, {to + side, {}, fill}}});
}

void DrawNode::drawSolidRect(Vec2 corner, Vec2 oppositeCorner, Color4F tint) {
    const Vec2 span = oppositeCorner - corner;
    quads.push_back(makeQuad({corner, {span.x, span.y}}, {}, tint.toBytes()));
}

void DrawNode::draw(Renderer& renderer, const Mat4& transform) {
    renderer.addQuads({.blend = k_blendStraightAlpha, .globalZ = getGlobalZOrder()}, quads, transform);
}

}
