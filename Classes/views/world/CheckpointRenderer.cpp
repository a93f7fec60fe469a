/*
 * Turns activate and deactivate messages into one-shot flag animations, and starts with the
 * lowering one. Flip and rotation following are switched off, so the flag doesn't copy them from
 * its owner.
 */
#include "views/world/CheckpointRenderer.h"

namespace Components {

namespace {

constexpr int k_z = 4;

}

CheckpointRenderer::CheckpointRenderer(GameObject* owner, const Profile* profile)
    : ExploitableRenderComponent(owner, profile, k_z) {
    followFlip = false;
    followRotation = false;
    setActivated(false);
}

void CheckpointRenderer::receiveMessage(int id, const MessageArgs& args) {
    ExploitableRenderComponent::receiveMessage(id, args);
    if (enabled && (id == MESSAGE_ACTIVATE || id == MESSAGE_DEACTIVATE)) setActivated(id == MESSAGE_ACTIVATE);
}

void CheckpointRenderer::setActivated(bool activated) {
    setAnimation(activated ? "enableCheckpoint" : "disableCheckpoint", false);
}

}
