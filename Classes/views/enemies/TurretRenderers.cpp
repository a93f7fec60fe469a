/*
 * Animates a cannon and a green ball directly from messages, without a cue table.
 */
#include "views/enemies/TurretRenderers.h"

#include "engine/actions/Actions.h"

namespace {
constexpr float k_blinkSeconds = 0.25f;
constexpr int k_blinks = 2;
constexpr float k_reddenSeconds = 0.5f;
constexpr float k_fadeSeconds = 0.25f;
}

namespace Components {

// With no cues the base class starts no animation and showCue finds nothing, which leaves the
// choice to react.
CannonRenderer::CannonRenderer(GameObject* owner, const Profile* profile)
    : EnemyRenderer(owner, profile, k_walkerZ, {}) {}

void CannonRenderer::react(int message) {
    namespace act = engine::act;
    if (message == MESSAGE_COME_OUT) playAnimation(sprite, "cannon_up", false);
    if (message == MESSAGE_ATTACK) playAnimation(sprite, "cannon_shoot", false);
    if (message == MESSAGE_TAKE_COVER) playAnimation(sprite, "cannon_down", false);
    if (message != MESSAGE_HURT) return;
    // The two actions run side by side: the blinks end after 0.25 seconds, the tint after 0.5 +
    // 0.25 = 0.75.
    sprite->runAction(act::blink(k_blinkSeconds, k_blinks));
    sprite->runAction(
        act::sequence({act::tintTo(k_reddenSeconds, engine::k_red), act::tintTo(k_fadeSeconds, engine::k_white)}));
}

GreenBallRenderer::GreenBallRenderer(GameObject* owner, const Profile* profile)
    : SpriteRenderer(owner, profile, k_walkerZ) {
    setAnimation("greenBallIdle", true);
}

void GreenBallRenderer::receiveMessage(int id, const MessageArgs& args) {
    SpriteRenderer::receiveMessage(id, args);
    if (!enabled) return;
    // The shot plays once and nothing here follows it by itself; the idle loop returns with
    // MESSAGE_CALM_DOWN.
    if (id == MESSAGE_SHOOT) setAnimation("greenBallShoot", false);
    if (id == MESSAGE_CALM_DOWN) setAnimation("greenBallIdle", true);
}

}
