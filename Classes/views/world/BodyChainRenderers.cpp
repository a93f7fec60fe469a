/*
 * Makes one sprite for each body the owner has at construction and moves them with the bodies on
 * update.
 */
#include "views/world/BodyChainRenderers.h"

#include "core/GameObject.h"
#include "core/Profile.h"

namespace Components {

BodyChainRenderer::BodyChainRenderer(GameObject* chain, const std::string& frame, float scale)
    : NodeRenderer(chain, addToLevel(engine::Node::create())) {
    for (std::size_t i = 0; i < chain->getBodies().size(); ++i) root->addChild(createPixelSprite(frame, scale));
    update(0.0f);
}

void BodyChainRenderer::update(float) {
    auto picture = root->getChildren().begin();
    // Pairs sprites and bodies by order, so the owner must not gain bodies later.
    for (const b2Body* body : owner->getBodies()) placeOnBody(*picture++, body);
}

BridgeRenderer::BridgeRenderer(GameObject* bridge, const Profile* profile)
    : BodyChainRenderer(bridge, profile->getSprite(), profile->getSpriteScale()) {}

}  // namespace Components
