/*
 * Draws a flying patroller and redraws its laser in each update along the ray held by the owner's
 * ViewComponent, with messages choosing between two looks of the beam.
 */
#include "views/enemies/FlyingPatrollerRenderer.h"

#include "core/GameObject.h"
#include "core/ViewComponent.h"
#include "views/enemies/EnemyDepths.h"

namespace {
struct BeamLook {
    float thickness;
    engine::Color4F color;
};
constexpr BeamLook k_aimingBeam{5.0f, {1.0f, 0.25f, 0.25f}};
constexpr BeamLook k_killingBeam{15.0f, {0.25f, 1.0f, 0.25f}};
}

namespace Components {

FlyingPatrollerRenderer::FlyingPatrollerRenderer(GameObject* owner, const Profile* profile)
    : SpriteRenderer(owner, profile, k_walkerZ) {
    playFirstAnimation(profile);
}

void FlyingPatrollerRenderer::receiveMessage(int id, const MessageArgs& args) {
    SpriteRenderer::receiveMessage(id, args);
    // MESSAGE_ATTACK selects the thin beam and MESSAGE_SHOOT the thick one; other messages leave
    // the choice alone.
    if (enabled && (id == MESSAGE_ATTACK || id == MESSAGE_SHOOT)) charged = id == MESSAGE_SHOOT;
}

void FlyingPatrollerRenderer::update(float dt) {
    SpriteRenderer::update(dt);
    // The component is looked up only while the laser is on. Without one the beam is not redrawn.
    const auto* sight = laserOn ? owner->getComponent<ViewComponent>() : nullptr;
    if (!sight) return;
    const auto& [thickness, color] = charged ? k_killingBeam : k_aimingBeam;
    laser.drawLaser(sight->rayStart, sight->rayEnd, thickness, color.r, color.g, color.b, true);
}

void FlyingPatrollerRenderer::setVisible(bool visible) {
    SpriteRenderer::setVisible(visible);
    laser.setActive(visible && laserOn);
}

void FlyingPatrollerRenderer::setLaserOn(bool on) {
    laserOn = on;
    // The wish is stored even while the sprite is hidden, and setVisible applies it later.
    laser.setActive(on && sprite->isVisible());
}

}
