/*
 * Picks the picture for a profile: its portrait frame if it names one, otherwise its sprite frame,
 * and failing both a sprite without a frame.
 */
#include "core/PortraitComponent.h"

#include "core/Profile.h"

namespace Components {

namespace {

engine::Sprite* createPortrait(const Profile& profile) {
    const std::string& frame = profile.getPortrait().empty() ? profile.getSprite() : profile.getPortrait();
    return frame.empty() ? engine::Sprite::create() : engine::Sprite::createWithFrame(frame);
}

}  // namespace

PortraitComponent::PortraitComponent(GameObject* owner, const Profile* profile)
    : Component(owner), sprite(createPortrait(*profile)) {}

}
