#pragma once

#include "core/Component.h"
#include "engine/scene/DrawNode.h"
#include "graphics/beams/LaserEffect.h"
#include "views/ViewNodes.h"

class GaussTurret;

namespace Components {

/// The turret, the mark on its aim point, the line that warns of a shot, and the laser.
class GaussTurretRenderer : public RenderComponent {
public:
    enum class Mark { None = -1, Tracking = 1, Charging, Firing };

    explicit GaussTurretRenderer(GaussTurret* turret);

    void update(float dt) override;
    void setVisible(bool visible) override;
    void shootLaser(bool on);

    Mark markState = Mark::None;  ///< written by the turret

private:
    void showMark();

    const GaussTurret* turret;
    OwnedNode<engine::Sprite> turretSprite;
    OwnedNode<engine::Sprite> mark;
    OwnedNode<engine::DrawNode> aimingLine;
    LaserEffect laser;
    bool laserOn = false;
};

}
