/*
 * Puts a water or a lava node under the main sprite and forwards to it: each fixed step integrates
 * the node, and a splash passes on just its x, converted to pixels.
 */
#include "views/fluids/FluidRenderer.h"

#include "core/GraphicsManager.h"
#include "core/Units.h"
#include "world/fluids/Fluid.h"

namespace Components {

FluidRenderer::FluidRenderer(Fluid* fluid, bool water) : NodeRenderer(fluid, nullptr) {
    engine::Sprite* screen = GraphicsManager::getInstance()->getMainSprite();
    if (water) {
        // Water also takes the main sprite's texture, which lava does without.
        root = WaterNode::create(fluid, screen->getTexture());
    } else {
        root = LavaNode::create(fluid);
    }
    screen->addChild(root);
}

void FluidRenderer::fixedUpdate(float) {
    root->integrate();
}

void FluidRenderer::makeSplash(const b2Vec2& point, float strength) {
    root->makeSplash(toPixels(point.x), strength, true);
}

}  // namespace Components
