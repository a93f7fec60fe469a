/*
 * Turns messages into animations through a table of cues, letting react act on a message before
 * its cue is looked up.
 */
#include "views/enemies/EnemyRenderer.h"

#include <algorithm>

namespace Components {

EnemyRenderer::EnemyRenderer(GameObject* owner, const Profile* profile, int z, std::vector<Cue> cues)
    : ExploitableRenderComponent(owner, profile, z), cues(std::move(cues)) {
    // The parameter has been moved from, so the member has to be named through this.
    if (!this->cues.empty()) showCue(this->cues.front().message);
}

void EnemyRenderer::receiveMessage(int id, const MessageArgs& args) {
    ExploitableRenderComponent::receiveMessage(id, args);
    if (!enabled) return;
    react(id);
    showCue(id);
}

void EnemyRenderer::showCue(int message) {
    const auto cue = std::ranges::find(cues, message, &Cue::message);
    // Skipping the current animation keeps a repeated message from starting it again.
    if (cue == cues.end() || cue->animation.empty() || cue->animation == currentAnimation) return;
    currentAnimation = cue->animation;
    setAnimation(currentAnimation, cue->repeat == Loop);
}

}
