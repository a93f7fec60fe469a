/*
 * Puts a lens flare on the HUD layer, at the centre of the visible area, and on each update shows
 * it only while the view is enabled and its light is lit.
 */
#include "views/LightLensFlareRenderer.h"

#include "GUI/hud/HudLayer.h"
#include "core/GraphicsManager.h"
#include "engine/scene/Stage.h"
#include "graphics/lighting/LensFlareEffect.h"
#include "world/lights/LightGameObject.h"

namespace Components {

LightLensFlareRenderer::LightLensFlareRenderer(LightGameObject* source)
    : RenderComponent(source), light(source), effect(LensFlareEffect::create(source)) {
    effect->setPosition(engine::stage().getVisibleCenter());
    effect->setAnchorPoint(engine::k_anchorCenter);
    GraphicsManager::getInstance()->getHudLayer()->addChild(effect);
}

LightLensFlareRenderer::~LightLensFlareRenderer() {
    // The HUD layer holds the effect as a child, so dropping this view's reference alone would
    // leave it on screen.
    effect->removeFromParent();
}

void LightLensFlareRenderer::update(float /*dt*/) {
    setVisible(isEnable() && light->isLit());
}

void LightLensFlareRenderer::setVisible(bool visible) {
    effect->setVisible(visible);
}

void LightLensFlareRenderer::setColor(float r, float g, float b) {
    effect->setColor(r, g, b);
}

}
