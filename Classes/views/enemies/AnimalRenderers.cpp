/*
 * Gives a bat, a bird and a spider their cue tables, and after the base update turns the bird and
 * the spider by their owner's motion.
 */
#include "views/enemies/AnimalRenderers.h"

#include "core/GameObject.h"
#include "core/Units.h"

namespace Components {

BatRenderer::BatRenderer(GameObject* owner, const Profile* profile)
    : EnemyRenderer(owner, profile, k_flyerZ,
                    {{MESSAGE_LAND, "batIdle"}, {MESSAGE_ATTACK, "batFly"}, {MESSAGE_FLY_AWAY, "batFly"}}) {
    followRotation = false;
}

BirdRenderer::BirdRenderer(GameObject* owner, const Profile* profile)
    : EnemyRenderer(owner, profile, k_flyerZ, {{MESSAGE_LAND, "birdIdle"}, {MESSAGE_FLY_AWAY, "birdFly"}}) {
    followFlip = followRotation = false;
}

void BirdRenderer::update(float dt) {
    EnemyRenderer::update(dt);
    const float velocity = owner->getLinearVelocity().x;
    // A bird with no sideways speed keeps its last flip instead of snapping back to the right.
    if (isActive() && velocity != 0.0f) sprite->setFlippedX(velocity < 0.0f);
}

SpiderRenderer::SpiderRenderer(GameObject* owner, const Profile* profile)
    : EnemyRenderer(owner, profile, k_flyerZ, {{MESSAGE_WALK, "spiderWalk"}}) {}

void SpiderRenderer::update(float dt) {
    EnemyRenderer::update(dt);
    if (!isActive()) return;
    const b2Vec2 velocity = owner->getLinearVelocity();
    sprite->setRotation(toDegrees(owner->getWorldAngle()));
    // On an upright wall the sideways speed is about zero, so the vertical speed decides: (0, 2)
    // mirrors the sprite and (0, -2) does not.
    sprite->setFlippedX(velocity.x < 0.0f || velocity.y > 0.0f);
}

}
