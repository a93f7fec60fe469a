/*
 * Draws trails of sparks that orbit the owner. Each update advances one shared angle, hands
 * positions down every trail and then sets the heads on the circle. Sparks behind a head have no
 * motion of their own: each stands where the one before it stood an update ago. Collapsing gathers
 * them all on the owner, at the start and after a jump, so that no tail stretches across the
 * level.
 */
#include "views/items/ShieldRenderer.h"

#include <cmath>

#include "core/GameObject.h"
#include "core/Units.h"
#include "physics/PhysicsFunctions.h"

namespace {
constexpr float k_orbitRadius = 1.0f;  // metres
constexpr float k_orbitRate = 10.0f;   // radians a second
constexpr float k_fullTurn = 2.0f * b2_pi;
constexpr float k_headScale = 0.5f;
constexpr float k_taper = 0.05f;  // of the head's size and brightness, for each place down the tail

engine::Sprite* createSpark(float strength) {
    engine::Sprite* spark = addToLevel(createPixelSprite("shieldSpark.png", strength * k_headScale));
    const std::uint8_t level = engine::toByte(strength * 255.0f);
    spark->setBlend(engine::k_blendAdditive);
    // Red and green fade with the strength while blue stays full, so the tail turns bluer: the
    // last of ten sparks has strength 0.55 and a level of about 140.
    spark->setColor({level, level, 255});
    spark->setOpacity(level);
    return spark;
}
}

namespace Components {

ShieldRenderer::ShieldRenderer(GameObject* owner) : RenderComponent(owner) {
    for (Trail& trail : trails) {
        for (std::size_t i = 0; i < trail.size(); ++i) trail[i] = createSpark(1.0f - k_taper * static_cast<float>(i));
    }
    collapse();
}

void ShieldRenderer::update(float dt) {
    // Wrapping at a full turn keeps the angle small, so it loses no float precision over time.
    angle = std::fmod(angle + k_orbitRate * dt, k_fullTurn);
    float headAngle = angle;
    for (Trail& trail : trails) {
        // Runs from the tail up, so each spark takes its predecessor's place before that one
        // moves.
        for (std::size_t i = trail.size() - 1; i > 0; --i) trail[i]->setPosition(trail[i - 1]->getPosition());
        trail.front()->setPosition(toPixels(owner->getWorldPos() + k_orbitRadius * directionOf(headAngle)));
        // Three trails put their heads a third of a turn apart.
        headAngle += k_fullTurn / static_cast<float>(trails.size());
    }
}

void ShieldRenderer::receiveMessage(int id, const MessageArgs& args) {
    RenderComponent::receiveMessage(id, args);
    if (enabled && id == MESSAGE_REPOSITIONED) collapse();
}

void ShieldRenderer::collapse() {
    for (Trail& trail : trails) {
        for (auto& spark : trail) spark->setPosition(toPixels(owner->getWorldPos()));
    }
}

void ShieldRenderer::setVisible(bool visible) {
    for (Trail& trail : trails) {
        for (auto& spark : trail) spark->setVisible(visible);
    }
}

}
