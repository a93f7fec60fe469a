#pragma once

#include "graphics/beams/LaserEffect.h"
#include "views/bosses/BossRenderer.h"

class TankBoss;

namespace Components {

/// The tank with its laser and the cross that marks the laser's target. Each facing has animations of its own.
class TankBossRenderer : public BossRenderer {
public:
    TankBossRenderer(TankBoss* boss, const Profile* profile);

    void setVisible(bool visible) override;

    /// The cross zooms down onto the target.
    void showCross(bool on);
    void shootLaser(bool on);
    void shootMegaBullet();
    void shootGrenade();

private:
    void place() override;
    void react(int message) override;
    float getRecoil() const;

    TankBoss* boss;
    LaserEffect laser;
    OwnedNode<engine::Sprite> cross;
    float recoilEnd = 0.0f;
    bool laserOn = false;
    bool crossOn = false;
};

}
