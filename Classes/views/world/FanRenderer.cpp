/*
 * Shows a looping flip-book sprite with its bottom centre on the fan's world position, which is
 * read here once, when the view is built.
 */
#include "views/world/FanRenderer.h"

#include "core/GameObject.h"
#include "core/Units.h"
#include "graphics/effects/FlipBook.h"

namespace {
const FlipBook k_spin{"fan", "fan", 0, 2, 0.2f};
}

namespace Components {

FanRenderer::FanRenderer(GameObject* fan) : NodeRenderer(fan, addToLevel(createPixelSprite("fan0.png", k_artScale))) {
    root->setAnchorPoint({0.5f, 0.0f});
    root->setPosition(toPixels(fan->getWorldPos()));
    root->runAction(k_spin.loop());
}

}  // namespace Components
