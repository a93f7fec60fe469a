/*
 * Crops the sprite's quad from the right by the percentage before queueing it.
 */
#include "engine/ui/ProgressBar.h"

#include <algorithm>

namespace engine {

void ProgressBar::setPercent(float value) {
    // Written so that NaN, which fails the comparison, becomes 0.
    percent = value > 0.0f ? std::min(value, 100.0f) : 0.0f;
}

void ProgressBar::draw(Renderer& renderer, const Mat4& transform) {
    Quad quad = getQuad();
    for (const int right : {1, 3}) {
        const Vertex& left = quad[right - 1];
        // Position and texCoord shrink by the same share, so the picture is cut, not squeezed.
        quad[right].position.x = std::lerp(left.position.x, quad[right].position.x, percent / 100.0f);
        quad[right].texCoord.x = std::lerp(left.texCoord.x, quad[right].texCoord.x, percent / 100.0f);
    }
    renderer.addQuad(getPaint(), quad, transform);
}

}
