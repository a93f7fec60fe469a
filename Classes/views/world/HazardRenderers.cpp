/*
 * Moves the pictures of the hazards to match their objects. Spikes react to a message, while the
 * mine, saw and hammer are placed afresh on each update from the owner's position, clock or body
 * angle.
 */
#include "views/world/HazardRenderers.h"

#include <cmath>

#include "core/Profile.h"
#include "core/Units.h"
#include "world/hazards/Hammer.h"

namespace {
constexpr float k_bobHeight = 0.1f;  // metres
constexpr float k_bobRate = 2.0f;    // radians a second
constexpr float k_sawDegreesPerSecond = 750.0f;
}  // namespace

namespace Components {

void RetractableSpikeRenderer::receiveMessage(int id, const MessageArgs& args) {
    SpriteRenderer::receiveMessage(id, args);
    if (enabled && id == MESSAGE_ACTIVATE) playAnimation(sprite, "spikeHides", false);
}

void MineRenderer::update(float) {
    // Swings 0.1 m either side of the true height, once in 2π / 2 ≈ 3.1 seconds. The offset goes
    // to the sprite alone, so the body is not moved.
    const b2Vec2 bob(0.0f, k_bobHeight * std::sin(k_bobRate * owner->time));
    sprite->setPosition(toPixels(owner->getWorldPos() + bob));
    sprite->setRotation(toNodeRotation(owner->getWorldAngle()));
}

RadialSawRenderer::RadialSawRenderer(GameObject* saw, const Profile* profile)
    : NodeRenderer(saw, addToLevel(createPixelSprite(
                            profile->getSprite(),
                            2 * profile->getDefaultAttributeForKeyAsFloat("radius") * profile->getSpriteScale()))) {
    update(0.0f);
}

void RadialSawRenderer::update(float) {
    root->setPosition(toPixels(owner->getWorldPos()));
    // Worked out from the clock rather than added up, so uneven frames cause no drift.
    root->setRotation(owner->time * k_sawDegreesPerSecond);
}

HammerRenderer::HammerRenderer(Hammer* hammer)
    : NodeRenderer(hammer, addToLevel(engine::Node::create())),
      head(hammer->getHead()),
      arm(createPixelSprite("hammer.png", k_artScale)) {
    root->addChild(createPixelSprite("hammerBase.png", k_artScale));
    root->addChild(arm);
    arm->setAnchorPoint({0.5f, 0.0f});
    // Reads the head's angle at once, so the hammer must have its head body before this view is
    // made.
    update(0.0f);
}

void HammerRenderer::update(float) {
    root->setPosition(toPixels(owner->getWorldPos()));
    arm->setRotation(toNodeRotation(head->GetAngle()));
}

}  // namespace Components
