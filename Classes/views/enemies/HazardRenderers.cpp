/*
 * Shows a falling drop that leaves a splash, and a fireball that flips with its vertical speed.
 */
#include "views/enemies/HazardRenderers.h"

#include "core/GameObject.h"
#include "engine/actions/Actions.h"

namespace Components {

GreenDropRenderer::GreenDropRenderer(GameObject* owner, const Profile* profile)
    : EnemyRenderer(owner, profile, k_flyerZ, {{MESSAGE_IDLE, "greenDropIdle"}, {MESSAGE_DROP, "greenDropFalling"}}) {}

// The constructor shows the idle cue without calling react, so a new drop makes no splash.
void GreenDropRenderer::react(int message) {
    if (message != MESSAGE_IDLE) return;
    engine::Animation* animation = engine::animations::get("greenDropSplash");
    if (!animation || animation->getFrames().empty()) return;
    // The splash is a sprite of its own, so it plays on while the drop goes back to its idle
    // animation, and removes itself at the end.
    auto* splash = addToLevel(engine::Sprite::createWithFrame(animation->getFrames().front()), k_flyerZ);
    splash->setPosition(sprite->getPosition());
    splash->setScale(sprite->getScale());
    splash->runAction(engine::act::sequence({engine::act::animate(animation), engine::act::removeSelf()}));
}

FireBallRenderer::FireBallRenderer(GameObject* owner, const Profile* profile)
    : EnemyRenderer(owner, profile, k_flyerZ, {{MESSAGE_IDLE, "fireball_anim"}}) {}

void FireBallRenderer::update(float dt) {
    EnemyRenderer::update(dt);
    if (isActive()) sprite->setFlippedY(owner->getLinearVelocity().y < 0.0f);
}

}
