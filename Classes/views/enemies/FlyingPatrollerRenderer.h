#pragma once

#include "graphics/beams/LaserEffect.h"
#include "views/SpriteRenderer.h"

namespace Components {

/// The drone and its laser, which is drawn along the last ray that the drone cast: thin while it charges, then thick.
class FlyingPatrollerRenderer : public SpriteRenderer {
public:
    FlyingPatrollerRenderer(GameObject* owner, const Profile* profile);

    void receiveMessage(int id, const MessageArgs& args) override;
    void update(float dt) override;
    void setVisible(bool visible) override;
    void setLaserOn(bool on);

private:
    LaserEffect laser;
    bool laserOn = false;
    bool charged = false;
};

}
