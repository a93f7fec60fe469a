#pragma once

#include "core/Component.h"
#include "engine/scene/Sprite.h"

class Profile;

namespace Components {

/// The picture that stands for an object in dialogs and in the inventory. It is not part of any scene.
class PortraitComponent : public Component {
public:
    PortraitComponent(GameObject* owner, const Profile* profile);

    const engine::Ref<engine::Sprite> sprite;
};

}
