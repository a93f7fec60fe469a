#include "core/PortraitComponent.h"

#include "core/Profile.h"

namespace Components {

PortraitComponent::PortraitComponent(GameObject* owner, const Profile* profile)
    : Component(owner),
      sprite(profile->getSprite().empty() ? engine::Sprite::create()
                                          : engine::Sprite::createWithFrame(profile->getSprite())) {}

}
