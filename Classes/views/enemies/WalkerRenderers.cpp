/*
 * Sets up the walking enemies, mostly as cue tables that the base class plays. Some tables name
 * their animations outright, and others take them from the profile by position. Where a cue is not
 * enough, react adds a hurt flash or tracks a fall, which update then ends.
 */
#include "views/enemies/WalkerRenderers.h"

#include "core/GameObject.h"
#include "core/Profile.h"

namespace {
constexpr float k_flashSeconds = 0.25f;

/// Empty when the profile lists too few.
std::string listedAnimation(const Profile* profile, size_t index) {
    // With two animations listed, index 2 gives an empty name, and the base class then leaves the
    // current animation running.
    return index < profile->getAnimations().size() ? profile->getAnimations()[index] : "";
}
}

namespace Components {

YetiRenderer::YetiRenderer(GameObject* owner, const Profile* profile)
    : EnemyRenderer(owner, profile, k_walkerZ,
                    {{MESSAGE_RESUME_PATROL, "yetiWalk"},
                     {MESSAGE_ATTACK, "yetiAttack", Once},
                     {MESSAGE_CALM_DOWN, "yetiIdle"}}) {
    followRotation = false;
}

void YetiRenderer::react(int message) {
    // MESSAGE_HURT has no cue, so the flash leaves the animation as it is.
    if (message == MESSAGE_HURT) flashRed(sprite, k_flashSeconds);
}

PenguinRenderer::PenguinRenderer(GameObject* owner, const Profile* profile)
    : EnemyRenderer(owner, profile, k_flyerZ,
                    {{MESSAGE_RESUME_PATROL, "penguinWalk"}, {MESSAGE_ATTACK, "penguinSlide"}}) {
    followRotation = false;
}

ShieldSoldierRenderer::ShieldSoldierRenderer(GameObject* owner, const Profile* profile)
    : EnemyRenderer(owner, profile, k_walkerZ,
                    {{MESSAGE_RESUME_PATROL, "shieldSoldierWalk"},
                     {MESSAGE_ATTACK, "shieldSoldierShoot", Once},
                     {MESSAGE_TAKE_COVER, "shieldSoldierCover", Once}}) {}

JumperEnemyRenderer::JumperEnemyRenderer(GameObject* owner, const Profile* profile)
    : EnemyRenderer(owner, profile, k_walkerZ,
                    {{MESSAGE_IDLE, listedAnimation(profile, 0)},
                     {MESSAGE_JUMP, listedAnimation(profile, 1), Once},
                     {MESSAGE_LAND, listedAnimation(profile, 2), Once}}) {
    followRotation = false;
}

void JumperEnemyRenderer::react(int message) {
    if (message != MESSAGE_HURT) return;
    // A second hit can arrive during a flash, so the colour is reset before the next one starts.
    sprite->setColor(engine::k_white);
    flashRed(sprite, k_flashSeconds);
}

ComplexPatrollerRenderer::ComplexPatrollerRenderer(GameObject* owner, const Profile* profile)
    : EnemyRenderer(owner, profile, k_walkerZ,
                    {{MESSAGE_IDLE, listedAnimation(profile, 0)},
                     {MESSAGE_WALK, listedAnimation(profile, 1)},
                     {MESSAGE_JUMP, listedAnimation(profile, 2)},
                     {MESSAGE_FALL, listedAnimation(profile, 3)}}) {}

// This runs before the cue of the same message is shown. Messages not named here leave the flag as
// it was.
void ComplexPatrollerRenderer::react(int message) {
    if (message == MESSAGE_FALL) falling = true;
    if (message == MESSAGE_IDLE || message == MESSAGE_WALK || message == MESSAGE_JUMP) falling = false;
}

void ComplexPatrollerRenderer::update(float dt) {
    EnemyRenderer::update(dt);
    // The fall can end without a message: on the floor, or once the owner no longer moves down.
    // The flag stays set, but showing the same cue again in later frames does nothing.
    if (falling && (owner->hitFloor() || owner->getLinearVelocity().y >= 0.0f)) showCue(MESSAGE_IDLE);
}

}
