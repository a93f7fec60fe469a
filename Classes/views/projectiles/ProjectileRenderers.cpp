/*
 * Draws shots in flight by copying the owner's physics state into sprites and emitters on every
 * update. The flame and the bullet chain take positions alone, while the laser and the rocket also
 * turn with their velocity through pointAlongFlight. Emitters are shown and hidden through
 * showEmitter, which also starts and stops them.
 */
#include "views/projectiles/ProjectileRenderers.h"

#include "core/Profile.h"
#include "core/Units.h"
#include "physics/PhysicsFunctions.h"
#include "views/projectiles/FireRenderer.h"

namespace {
constexpr float k_flameScale = 0.05f;
constexpr float k_flameGrowth = 0.1f;  // each second
constexpr float k_smokeScale = 0.2f;
constexpr float k_smokeSpeedShare = 0.25f;
constexpr float k_smokeLag = 8.0f;  // pixels behind the rocket

/// Returns the angle of the flight.
float pointAlongFlight(engine::Node* node, const GameObject& projectile) {
    const float heading = angleOf(projectile.getLinearVelocity());
    node->setPosition(toPixels(projectile.getWorldPos()));
    node->setRotation(toNodeRotation(heading));
    return heading;
}
}

namespace Components {

FlameBulletRenderer::FlameBulletRenderer(GameObject* owner)
    : RenderComponent(owner), flame(addToLevel(engine::ParticleEmitter::create(k_fireParticles))) {
    update(0.0f);
}

void FlameBulletRenderer::update(float dt) {
    age += dt;
    // Grows linearly from 0.05, so after half a second the scale is 0.05 + 0.1 * 0.5 = 0.1.
    flame->setScale(k_flameScale + k_flameGrowth * age);
    flame->setPosition(toPixels(owner->getWorldPos()));
}

// Zeroes the age so that a flame shown again starts narrow, and updates at once so it doesn't
// appear with its old size and place.
void FlameBulletRenderer::setVisible(bool visible) {
    showEmitter(flame, visible);
    age = 0.0f;
    update(0.0f);
}

LaserBulletRenderer::LaserBulletRenderer(GameObject* owner, const Profile* profile)
    : ExploitableRenderComponent(owner, profile, 1) {}

void LaserBulletRenderer::update(float) {
    pointAlongFlight(sprite, *owner);
}

NukeRenderer::NukeRenderer(GameObject* owner, const Profile* profile)
    : ExploitableRenderComponent(owner, profile, 0),
      smoke(addToLevel(engine::ParticleEmitter::create(k_smokeParticles))) {
    smoke->setScale(k_smokeScale);
    smoke->setSpeed(k_smokeSpeedShare * smoke->getSpeed());
    smoke->setPositionType(engine::ParticleEmitter::PositionType::Relative);
}

void NukeRenderer::update(float) {
    const float heading = pointAlongFlight(sprite, *owner);
    // Reads the sprite's position, so pointAlongFlight has to run first. A rocket flying right has
    // its smoke 8 pixels to the left of the sprite's centre.
    smoke->setPosition(sprite->getPosition() - k_smokeLag * engine::Vec2::fromAngle(heading));
}

void NukeRenderer::setVisible(bool visible) {
    ExploitableRenderComponent::setVisible(visible);
    showEmitter(smoke, visible);
}

SinusoidalBulletRenderer::SinusoidalBulletRenderer(GameObject* owner, const Profile* profile) : RenderComponent(owner) {
    float scale = profile->getSpriteScale();
    for (auto& segment : segments) {
        segment = addToLevel(createPixelSprite(profile->getSprite(), scale), 1);
        // Shrinks after the segment is made, so the first one keeps the profile's full scale.
        scale *= SinusoidalBullet::k_taper;
    }
}

void SinusoidalBulletRenderer::update(float) {
    const std::vector<b2Body*>& bodies = owner->getBodies();
    // Stops at the shorter list, so an owner with fewer bodies than segments is never indexed past
    // its end.
    for (std::size_t i = 0; i < std::min(bodies.size(), segments.size()); ++i)
        segments[i]->setPosition(toPixels(bodies[i]->GetPosition()));
}

void SinusoidalBulletRenderer::setVisible(bool visible) {
    for (auto& segment : segments) segment->setVisible(visible);
}

}
