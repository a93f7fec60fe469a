/*
 * Draws the frame as nine quads, cutting the content area at its borders and the texture into even
 * thirds.
 */
#include "engine/ui/NineSlice.h"

#include <algorithm>

namespace engine {
namespace {

std::array<float, 4> cuts(float length, float border) {
    // Borders never overlap: a length of 100 with a border of 60 gives 0, 50, 50, 100, leaving the
    // middle empty.
    border = std::min(border, length / 2.0f);
    return {0.0f, border, length - border, length};
}

}

void NineSlice::draw(Renderer& renderer, const Mat4& transform) {
    const Size border = getFrame()->getSize() * (borderScale / 3.0f);
    const auto xs = cuts(getContentSize().width, border.width);
    const auto ys = cuts(getContentSize().height, border.height);
    const Rect uv = getFrame()->getUvRect();
    const Size uvThird = uv.size / 3.0f;
    const Color4 tint = premultiplied(getDisplayedColor(), getDisplayedOpacity());

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect area{{xs[column], ys[row]}, {xs[column + 1] - xs[column], ys[row + 1] - ys[row]}};
            // Rows count from the bottom but texture thirds from the top, so row 0 takes third 2.
            const Vec2 uvCorner = uv.origin + uvThird.at({static_cast<float>(column), static_cast<float>(2 - row)});
            renderer.addQuad(getPaint(), makeQuad(area, {uvCorner, uvThird}, tint), transform);
        }
    }
}

}
