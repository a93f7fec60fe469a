/*
 * Bobs an arrow over its owner. Messages about the player's coming and going switch it on and off,
 * while update moves it and can only hide it, once the owner is dead.
 */
#include "views/overlays/UseIndicatorRenderer.h"

#include <cmath>

#include "core/GameObjectManager.h"
#include "core/Units.h"
#include "player/Character.h"

namespace {
constexpr float k_arrowScale = 2.0f;
constexpr float k_bobPixels = 5.0f;
constexpr float k_bobRate = 5.0f;  // radians a second
}

namespace Components {

UseIndicatorRenderer::UseIndicatorRenderer(GameObject* owner, const b2Vec2& arrowOffset)
    : RenderComponent(owner),
      arrow(addToLevel(createPixelSprite("useArrow.png", k_arrowScale), 1)),
      offset(arrowOffset) {
    arrow->setVisible(false);
}

void UseIndicatorRenderer::update(float) {
    // One swing takes about 1.26 seconds. The bob is in pixels, so it is added after the metres
    // are converted.
    const engine::Vec2 bob{0.0f, k_bobPixels * std::sin(k_bobRate * owner->time)};
    arrow->setPosition(toPixels(owner->getWorldPos() + offset) + bob);
    // Passing true has no effect, so a living owner leaves the arrow as the messages set it.
    setVisible(!owner->deadFlag);
}

void UseIndicatorRenderer::receiveMessage(int id, const MessageArgs& args) {
    RenderComponent::receiveMessage(id, args);
    if (!enabled || (id != MESSAGE_ACTUATOR_ENTERS && id != MESSAGE_ACTUATOR_LEAVES)) return;
    // Without the first test, a message with no object would match a player that is null too.
    if (args.object() && args.object() == GameObjectManager::getInstance()->player)
        arrow->setVisible(id == MESSAGE_ACTUATOR_ENTERS);
}

void UseIndicatorRenderer::setVisible(bool visible) {
    if (!visible) arrow->setVisible(false);
}

}
