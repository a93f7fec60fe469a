/*
 * Strings glints along the line through a light and the middle of the screen, and sets them anew
 * on each draw. The constructor chooses pictures, blending and tint, while `draw` derives place,
 * size and opacity from the light's present state.
 */
#include "graphics/lighting/LensFlareEffect.h"

#include "core/Units.h"
#include "engine/scene/Stage.h"
#include "graphics/ShaderSprites.h"
#include "world/lights/LightGameObject.h"

using engine::stage;

namespace {
constexpr float k_fullOpacity = 182.0f;  // of a light of brightness 1 in the middle of the screen
}

LensFlareEffect::LensFlareEffect(LightGameObject* source)
    : light(source), halfDiagonal(stage().getWindowSize().center().length()) {
    for (int i = 0; i < k_count; ++i) {
        sprites[i] = engine::Sprite::createWithFrame(s_spriteNames[i]);
        sprites[i]->setBlend(engine::k_blendAdditive);
        addChild(sprites[i]);
    }
    setColor(light->color.r, light->color.g, light->color.b);
}

void LensFlareEffect::setColor(float r, float g, float b) {
    for (engine::Sprite* sprite : sprites) sprite->setColor(Rgb{r, g, b}.toTint());
}

bool LensFlareEffect::lightVisible(engine::Vec2 point) {
    const engine::Vec2 half = stage().getVisibleSize().center();
    return std::abs(point.x) <= half.x && std::abs(point.y) <= half.y;
}

void LensFlareEffect::draw(engine::Renderer&, const engine::Mat4&) {
    // The light is held weakly and may be gone before this node.
    if (!light) return;
    const engine::Vec2 source =
        convertToNodeSpace(engine::transformPoint(getLevelToScreenTransform(), toPixels(light->getWorldPos())));
    // 1 in the middle of the screen and 0 in its corners: 250 from the middle with a half diagonal
    // of 500 gives 0.5.
    const float strength = 1.0f - source.length() / halfDiagonal;

    for (int i = 0; i < k_count; ++i) {
        sprites[i]->setVisible(lightVisible(source));
        sprites[i]->setScale(strength * light->size * engine::contentScale() * s_elementScales[i]);
        // For a light at (200, 100), the distance 0.8 gives the factor -0.6 and so (-120, -60),
        // across the middle; -0.2 gives 1.4 and (280, 140), beyond the light.
        sprites[i]->setPosition(source * (1.0f - 2.0f * s_elementDistances[i]));
        sprites[i]->setOpacity(engine::toByte(light->brightness * k_fullOpacity * strength));
    }
}
