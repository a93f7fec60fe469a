/*
 * Draws the helicopter as a fuselage sprite, a rotor and four parts, each with an intact, a hit
 * and a wreck picture. Messages change a part's state, and the next place turns that state into
 * positions and visibility. Flashes and the hatch's slide are timed on the base class's clock, so
 * they pause with the view. Losing the cockpit starts the death of the whole boss, while another
 * part gets its own smoke and one explosion.
 */
#include "views/bosses/HelicopterBossRenderer.h"

#include "core/Units.h"
#include "graphics/effects/Effects.h"

namespace Components {
namespace {

constexpr float k_scale = 2.0f;
constexpr float k_rotorHeight = toMetres(30.0f);
constexpr float k_hoverBelowSpeedSquared = 0.1f;
constexpr float k_hoverBob = 0.07f;  // metres
constexpr float k_flashSeconds = 0.5f;
constexpr float k_hatchSlideSeconds = 3.0f;

}

HelicopterBossRenderer::PartView::PartView(const HelicopterBoss::Part& part, const std::string& picture, float scale,
                                           int z)
    : part(part),
      intact(addToLevel(createPixelSprite(picture + ".png", scale), z)),
      hit(addToLevel(createPixelSprite(picture + "Hit.png", scale), z)),
      wreck(addToLevel(createPixelSprite(picture + "Destroyed.png", scale), z)) {}

HelicopterBossRenderer::HelicopterBossRenderer(HelicopterBoss* boss, const Profile* profile)
    : BossRenderer(boss, profile),
      bombHatch(boss->bombHatch, "bombHatch", k_scale, k_z - 1),
      rightLauncher(boss->rightLauncher, "helicopterMissileLauncher", k_scale, k_z),
      leftLauncher(boss->leftLauncher, "helicopterMissileLauncher", -k_scale, k_z),
      cockpit(boss->cockpit, "cockpit", k_scale, k_z),
      propellers(addToLevel(createPixelSprite("propellers1.png", k_scale), k_z)) {
    // A stowed part is kept hidden by showPart, whatever its other state, until openHatch clears
    // the flag.
    bombHatch.stowed = true;
    playAnimation(propellers, "propellersAnimation", true);
    // Placing once here also picks the one picture of each part to show before the first update.
    HelicopterBossRenderer::place();
}

void HelicopterBossRenderer::setVisible(bool visible) {
    BossRenderer::setVisible(visible);
    propellers->setVisible(visible);
    // showPart reads the sprite's visibility, so the base class has to run first.
    for (PartView* view : parts) showPart(*view);
}

void HelicopterBossRenderer::place() {
    // The limit is a squared speed: 0.1 means that it bobs below about 0.32 metres a second.
    const bool hovers = owner->getLinearVelocity().LengthSquared() < k_hoverBelowSpeedSquared;
    const float bob = hovers ? k_hoverBob * std::sin(clock) : 0.0f;
    placeOnBody(sprite, owner->getMainBody(), {0.0f, bob});
    placeOnBody(propellers, owner->getMainBody(), {0.0f, bob + k_rotorHeight});
    for (PartView* view : parts) {
        placePart(*view, {0.0f, view == &bombHatch ? bob + getHatchRise() : bob});
        showPart(*view);
    }
}

void HelicopterBossRenderer::react(int message) {
    if (message == MESSAGE_ACTIVATE) playAnimation(cockpit.intact, "cockpitAnimation", false);
    if (message == MESSAGE_DEACTIVATE) playAnimation(cockpit.intact, "cockpitClosingAnimation", false);
    if (message == MESSAGE_OPEN_BOMB_HATCH) openHatch();
    if (message == MESSAGE_DIE) destroyPart(cockpit);
    for (PartView* view : parts) {
        if (message == view->part.hitMessage) view->flashEnd = clock + k_flashSeconds;
        if (message == view->part.destroyedMessage) destroyPart(*view);
    }
}

b2Vec2 HelicopterBossRenderer::getSmokePos() const {
    // placePart moves the wreck picture even while it is hidden, so its position holds before the
    // cockpit is destroyed.
    return toMetres(cockpit.wreck->getPosition());
}

void HelicopterBossRenderer::placePart(PartView& view, const b2Vec2& shift) {
    for (engine::Sprite* picture : {view.intact.get(), view.hit.get(), view.wreck.get()}) {
        placeOnBody(picture, owner->getMainBody(), view.part.centre + shift);
    }
    if (view.smoke) view.smoke->setPosition(view.wreck->getPosition());
}

void HelicopterBossRenderer::showPart(PartView& view) {
    const bool shown = sprite->isVisible() && !view.stowed;
    const bool flashes = clock < view.flashEnd;
    view.intact->setVisible(shown && !view.destroyed && !flashes);
    view.hit->setVisible(shown && !view.destroyed && flashes);
    view.wreck->setVisible(shown && view.destroyed);
    if (view.smoke) view.smoke->setVisible(shown);
}

void HelicopterBossRenderer::destroyPart(PartView& view) {
    // The old flag is returned as the new one is set, so a repeated message does not bring a
    // second explosion.
    if (std::exchange(view.destroyed, true)) return;
    // The cockpit needs no smoke of its own, as getSmokePos puts the boss's smoke there. On
    // MESSAGE_DIE the base class has already called startDying, and this second call does nothing.
    if (&view == &cockpit) return startDying();
    view.smoke = createSmoke();
    view.smoke->setPosition(view.wreck->getPosition());
    createBigExplosion(toMetres(view.wreck->getPosition()));
}

void HelicopterBossRenderer::openHatch() {
    // Only the first opening starts the slide; later messages find the hatch no longer stowed.
    if (std::exchange(bombHatch.stowed, false)) hatchSlideEnd = clock + k_hatchSlideSeconds;
}

/// It starts one height up, inside the fuselage.
float HelicopterBossRenderer::getHatchRise() const {
    const float height = toMetres(bombHatch.intact->getContentSize().height * bombHatch.intact->getScaleY());
    // The rise shrinks evenly to 0 over 3 s: one second after opening, 2 s are left and the hatch
    // is still two thirds of its height up. The max holds it at 0 afterwards.
    return height * std::max(hatchSlideEnd - clock, 0.0f) / k_hatchSlideSeconds;
}

}
