/*
 * Plays two scenes in turn: the ninja dissolves in a teleporter's beam, then tumbles down a tunnel
 * of growing rings. Each picture runs its own timed actions, and nothing but the constants keeps
 * them in step. The hold times given to play() are separate from those delays, so changing one
 * does not move the other.
 */
#include "level/cinematics/TeleportCinematic.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Stage.h"

using namespace engine;

namespace {

// Seconds from the start of each scene.
constexpr float k_teleporterHold = 3.0f;
constexpr float k_beamStarts = 2.0f;
constexpr float k_dissolveStarts = 3.9f;
constexpr float k_flashAt = 4.5f;
constexpr float k_tunnelHold = 7.0f;
constexpr float k_ninjaAppears = 3.0f;
constexpr float k_whiteOutStarts = 5.0f;

constexpr float k_frameSeconds = 0.2f;
constexpr float k_dissolveFrameSeconds = 0.1f;
constexpr float k_ringInterval = 0.5f;
constexpr float k_ringSeconds = 2.0f;
constexpr float k_tumbleSeconds = 5.0f;
constexpr float k_closestWidth = 2.0f;  // screens, of a ring or the ninja right in front of the viewer

enum Z { Z_STARS = 5, Z_FRONT = 10, Z_OVERLAY = 20 };

}

const Cinematic::Contents& TeleportCinematic::contents() {
    static const Contents k_contents{"teleport",
                                     {"teleportOff", "teleport0", "teleport1", "teleport2", "ninjaTeleported0",
                                      "ninjaTeleported1", "ninjaTeleported2", "ninjaTeleported3", "ninjaTeleported4",
                                      "ninjaTeleported5", "TunnelRing", "ninjaFront0", "ninjaFront1"},
                                     {"particles/tunnelStars.plist"},
                                     {}};
    return k_contents;
}

TeleportCinematic::TeleportCinematic() {
    play(contents().soundtrack,
         {{[this] { createTeleportScene(); }, k_teleporterHold}, {[this] { createTunnelScene(); }, k_tunnelHold}},
         Ending::cut);
}

void TeleportCinematic::createTeleportScene() {
    Sprite* teleporter = addQuarterHeightPicture("teleportOff", Z_FRONT);
    runForeverAfter(teleporter, k_beamStarts, animate("teleport", 0, 2, k_frameSeconds));

    Sprite* ninja = addPicture("ninjaTeleported0");
    // Sharing the teleporter's scale keeps the two pictures in proportion on any screen.
    ninja->setScale(teleporter->getScale());
    // Six frames of 0.1 seconds from 3.9 end at 4.5, just when the white flash is due.
    ninja->runAction(
        act::sequence({act::delay(k_dissolveStarts), animate("ninjaTeleported", 0, 5, k_dissolveFrameSeconds)}));

    addOverlay(k_toWhite, Z_OVERLAY, k_flashAt, 0.0f);
}

void TeleportCinematic::createTunnelScene() {
    // The call precedes the delay, so the first ring comes at once. With one every 0.5 seconds and
    // a life of 2 seconds, about four are in flight together.
    runAction(act::forever(act::sequence({act::call([this] { createRing(); }), act::delay(k_ringInterval)})));
    gridNode->addChild(ParticleEmitter::create(contents().particles.front()), Z_STARS);
    addTumblingNinja();
    addOverlay(k_toWhite, Z_OVERLAY, k_whiteOutStarts);
}

void TeleportCinematic::createRing() {
    Sprite* ring = addPicture("TunnelRing");
    // The scale that makes the ring twice as wide as the window: 4 for a window of 1000 points and
    // a picture of 500.
    const float passingScale = k_closestWidth * stage().getWindowSize().width / ring->getContentSize().width;
    ring->setScale(0.0f);
    ring->setBlend(k_blendAdditive);
    // The easing keeps the ring small for most of its flight and lets it rush past at the end,
    // where it removes itself so that rings do not pile up.
    ring->runAction(
        act::sequence({act::easeExponentialIn(act::scaleTo(k_ringSeconds, passingScale)), act::removeSelf()}));
    ring->runAction(act::forever(act::rotateBy(1.0f, 360.0f)));
}

void TeleportCinematic::addTumblingNinja() {
    Sprite* ninja = addPicture("ninjaFront0", Z_FRONT);
    ninja->setScale(k_closestWidth * screen.width / ninja->getContentSize().width);
    // At its starting scale the ninja is two screens wide and would cover the tunnel, so it stays
    // hidden until its delay of 3 seconds is over.
    ninja->setVisible(false);
    ninja->runAction(act::forever(animate("ninjaFront", 0, 1, k_frameSeconds)));
    Action* tumble = act::parallel(
        {act::easeExponentialOut(act::scaleTo(k_tumbleSeconds, 0.0f)), act::rotateBy(k_tumbleSeconds, 180.0f)});
    ninja->runAction(act::sequence({act::delay(k_ninjaAppears), act::show(), tumble, act::removeSelf()}));
}
