#pragma once

#include "views/ExploitableRenderComponent.h"

namespace Components {

/// A gun and its muzzle flash: the first and the second animation of its profile.
class WeaponRenderer : public ExploitableRenderComponent {
public:
    WeaponRenderer(GameObject* owner, const Profile* profile);

    void onObjSetEnable(bool state) override;
    void preFixedUpdate(float dt) override;
    void update(float dt) override;

    void shoot();
    void throwUnusedWeapon();

    OwnedNode<engine::Sprite> muzzle;  ///< null without a muzzle animation

private:
    engine::Ref<engine::Animation> muzzleAnimation;
    bool pendingShow = false;
};

}
