/*
 * Draws a point light as the square of its bounding box, and tests whether that square reaches the
 * light map.
 */
#include "world/lights/PointLightGameObject.h"

#include "core/Units.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"
#include "graphics/lighting/ShadowRTT.h"

void PointLightGameObject::renderLight(GLESRenderer* renderer) {
    const auto [low, high] = getAABB();
    renderQuad(renderer, {low, {high.x, low.y}, high, {low.x, high.y}});
}

bool PointLightGameObject::checkVisibility(const engine::Mat4& matrix) const {
    // The size is a reach to either side, so a light of 3 metres covers a square of 6.
    const engine::Rect lit{toPixels(getAABB().lowerBound), engine::Size{2.0f, 2.0f} * toPixels(size)};
    const engine::Rect lightMap{{}, engine::stage().getVisibleSize() * ShadowRTT::k_scale};
    // With culling off, a light counts as visible wherever it is.
    return engine::transformRect(matrix, lit).intersects(lightMap) || !engine::renderer().isCulling();
}
