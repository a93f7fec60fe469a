/*
 * Draws a turret, a mark on its aim point, a warning line and a laser. The turret writes
 * markState, and update reads it to choose the mark and to decide whether the line is drawn. The
 * laser is switched apart from that, by shootLaser.
 */
#include "views/enemies/GaussTurretRenderer.h"

#include "core/Units.h"
#include "enemies/turrets/GaussTurret.h"

namespace {
constexpr float k_spriteScale = 4.0f;
constexpr int k_markZ = 1;
constexpr const char* k_markFrames[] = {"greenCross.png", "redCross.png", "fireCross.png"};
constexpr engine::Color4F k_aimingLineColor{1.0f, 0.0f, 0.0f};
constexpr engine::Color4F k_laserColor{0.25f, 1.0f, 0.25f};
constexpr float k_laserThickness = 15.0f;
}

namespace Components {

GaussTurretRenderer::GaussTurretRenderer(GaussTurret* turret)
    : RenderComponent(turret),
      turret(turret),
      turretSprite(addToLevel(createPixelSprite("gaussTurret.png", k_spriteScale))),
      mark(addToLevel(createPixelSprite(k_markFrames[0], k_spriteScale), k_markZ)),
      aimingLine(addToLevel(engine::DrawNode::create())) {
    turretSprite->setPosition(toPixels(turret->getWorldPos()));
    showMark();
}

void GaussTurretRenderer::update(float) {
    if (!isActive()) return;
    turretSprite->setPosition(toPixels(turret->getWorldPos()));
    turretSprite->setRotation(toNodeRotation(turret->getWorldAngle()));
    showMark();
    // Clearing comes before the test of the state, so that the line also goes away once charging
    // ends.
    aimingLine->clear();
    if (markState != Mark::Charging) return;
    aimingLine->drawLine(turretSprite->getPosition(), mark->getPosition(), k_aimingLineColor);
}

void GaussTurretRenderer::showMark() {
    mark->setVisible(markState != Mark::None);
    if (markState == Mark::None) return;
    // Tracking is 1 and the frames count from 0, so Charging, 2, picks frame 1. None would give
    // -2, which is why it returns above.
    mark->setFrame(k_markFrames[static_cast<int>(markState) - static_cast<int>(Mark::Tracking)]);
    mark->setPosition(toPixels(turret->aimPoint));
}

void GaussTurretRenderer::setVisible(bool visible) {
    turretSprite->setVisible(visible);
    mark->setVisible(visible && markState != Mark::None);
    aimingLine->setVisible(visible);
    laser.setActive(visible && laserOn);
}

void GaussTurretRenderer::shootLaser(bool on) {
    laserOn = on;
    laser.setActive(on);
    if (!on) return;
    // Both ends are read at the moment of the shot; update does not move the beam.
    laser.drawLaser(turret->getWorldPos(), turret->aimPoint, k_laserThickness, k_laserColor.r, k_laserColor.g,
                    k_laserColor.b, true);
}

}
