/*
 * Turns the mech's messages into animations and keeps its sprite on its feet. Jump and fall play
 * once, while landing, shooting and calming down return to the idle loop.
 */
#include "views/bosses/MechBossRenderer.h"

#include "core/GameObject.h"

namespace Components {
namespace {

const b2Vec2 k_feet{-0.25f, -1.0f};  // metres, facing right

}

MechBossRenderer::MechBossRenderer(GameObject* owner, const Profile* profile) : BossRenderer(owner, profile) {
    // Anchored at the middle of its bottom edge, the sprite keeps its feet in place when frames
    // differ in height.
    sprite->setAnchorPoint({0.5f, 0.0f});
    switchTo("mechBossIdle");
    MechBossRenderer::place();
}

void MechBossRenderer::place() {
    placeOnBody(sprite, owner->getMainBody(), {owner->getFacing() * k_feet.x, k_feet.y});
    sprite->setFlippedX(owner->flipped);
}

void MechBossRenderer::react(int message) {
    switch (message) {
        case MESSAGE_JUMP: return switchTo("mechBossJump", false);
        case MESSAGE_FALL: return switchTo("mechBossFall", false);
        case MESSAGE_LAND:
        case MESSAGE_SHOOT:
        case MESSAGE_CALM_DOWN: return switchTo("mechBossIdle");
    }
}

}
