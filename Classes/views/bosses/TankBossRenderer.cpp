/*
 * Draws the tank boss: a hull sprite animated for its facing, a laser, and a cross on the laser's
 * target. Messages reach react and switch the animation, while direct calls start the cross, the
 * laser, the grenade throw and the recoil. The recoil is kept as an end time, which place turns
 * into an offset of the hull. The laser and the cross each remember whether they are wanted, so
 * that hiding the boss and showing it again brings them back.
 */
#include "views/bosses/TankBossRenderer.h"

#include "core/Units.h"
#include "enemies/bosses/TankBoss.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Stage.h"

namespace act = engine::act;

namespace Components {
namespace {

constexpr int k_crossZ = 2;
constexpr float k_crossScale = 2.0f;
constexpr float k_crossStartScale = 25.0f;
constexpr float k_crossZoomSeconds = 0.5f;

constexpr float k_laserThickness = 15.0f;
constexpr engine::Color4F k_laserColor{0.25f, 1.0f, 0.25f};

// A shell throws the hull back, and then it lurches forward.
constexpr float k_kickSeconds = 0.2f;
constexpr float k_kickPixels = -5.0f;
constexpr float k_lurchSeconds = 0.3f;
constexpr float k_lurchPixels = 10.0f;

std::string facing(const std::string& animation, bool flipped) {
    return flipped ? animation + "Flipped" : animation;
}

}

TankBossRenderer::TankBossRenderer(TankBoss* boss, const Profile* profile)
    : BossRenderer(boss, profile),
      boss(boss),
      cross(addToLevel(createPixelSprite("redCross.png", k_crossScale), k_crossZ)) {
    cross->setVisible(false);
    switchTo("tankBossIdle");
}

void TankBossRenderer::setVisible(bool visible) {
    BossRenderer::setVisible(visible);
    laser.setActive(visible && laserOn);
    cross->setVisible(visible && crossOn);
}

void TankBossRenderer::showCross(bool on) {
    crossOn = on;
    cross->setVisible(on);
    if (!on) return;
    // The target is read once, as the cross appears. Stopping an earlier zoom then keeps two scale
    // actions from running at once.
    cross->setPosition(toPixels(boss->getLaserTargetPos()));
    cross->stopAllActions();
    cross->setScale(k_crossStartScale * engine::contentScale());
    cross->runAction(act::scaleTo(k_crossZoomSeconds, k_crossScale * engine::contentScale()));
}

void TankBossRenderer::shootLaser(bool on) {
    laserOn = on;
    laser.setActive(on);
    if (!on) return;
    laser.drawLaser(boss->getLaserOrigin(), boss->getLaserTargetPos(), k_laserThickness, k_laserColor.r, k_laserColor.g,
                    k_laserColor.b, true);
}

void TankBossRenderer::shootMegaBullet() {
    recoilEnd = clock + k_kickSeconds + k_lurchSeconds;
}

void TankBossRenderer::shootGrenade() {
    currentAnimation = facing("tankBossShootGrenade", boss->flipped);
    sprite->stopAllActions();
    // Stopping the actions can leave a tint half done, so the colour goes back to white.
    sprite->setColor(engine::k_white);
    // The name of the idle animation is fixed as the grenade is fired, not when the animation
    // ends.
    sprite->runAction(
        act::sequence({act::animate(engine::animations::get(currentAnimation)),
                       act::call([this, idle = facing("tankBossIdle", boss->flipped)] { switchTo(idle); })}));
}

void TankBossRenderer::place() {
    placeOnBody(sprite, boss->getMainBody(), {toMetres(boss->getFacing() * getRecoil()), 0.0f});
}

// A shot at clock 10 sets the end to 10.5. Until 10.2 more than 0.3 seconds remain, which gives -5
// pixels; then it is 10 pixels, and 0 from 10.5 on.
float TankBossRenderer::getRecoil() const {
    if (clock >= recoilEnd) return 0.0f;
    return recoilEnd - clock > k_lurchSeconds ? k_kickPixels : k_lurchPixels;
}

void TankBossRenderer::react(int message) {
    switch (message) {
        case MESSAGE_RESUME_MOVE: return switchTo(facing("tankBossMove", boss->flipped));
        case MESSAGE_FLIP: return switchTo(facing("tankBossTurning", boss->flipped), false);
        // The view hears this before the state machine does, which only then turns the boss round.
        case MESSAGE_SHOOT: return switchTo(facing("tankBossIdle", !boss->flipped));
    }
}

}
