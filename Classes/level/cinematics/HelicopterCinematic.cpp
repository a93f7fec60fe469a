/*
 * Plays two shots: a flight over a scrolling map on which a dotted route grows, then a view
 * indoors. The constructor only queues them, and each scene is built when its turn comes. The map
 * scene's scroll, dots and closing overlay run on their own timers, which have to fit the length
 * of the shot.
 */
#include "level/cinematics/HelicopterCinematic.h"

#include "graphics/weather/DustParticlesEffect.h"

using namespace engine;

namespace {

constexpr float k_flightSeconds = 10.0f;
constexpr float k_indoorSeconds = 5.0f;
constexpr float k_mapHeight = 2.0f;  // screens
constexpr int k_mapOpacity = 128;
constexpr float k_dotInterval = 0.5f;
constexpr float k_legSeconds = 7.0f;
constexpr Vec2 k_route[] = {{0.5f, 0.6f}, {0.6f, 0.4f}, {0.2f, 0.1f}};  // fractions of the map
constexpr float k_tiltDegrees = 10.0f;
constexpr float k_rotorFrameSeconds = 0.2f;
constexpr float k_indoorFrameSeconds = 1.0f;

enum Z { Z_MAP = 2, Z_OVERLAY, Z_INDOOR = 10 };

// Each leg takes 7 seconds. At 3.5 the point is halfway along the first, (0.55, 0.5); at 10.5 it
// is leg 1 with 10.5 / 7 - 1 = 0.5, so (0.4, 0.25). At exactly 7 the first leg ends where the
// second starts, so there is no jump. Times beyond 14 would run past the last point.
Vec2 routePoint(float time) {
    const int leg = time > k_legSeconds ? 1 : 0;
    return k_route[leg] + (k_route[leg + 1] - k_route[leg]) * (time / k_legSeconds - leg);
}

}

const Cinematic::Contents& HelicopterCinematic::contents() {
    // Every picture the scenes use belongs here, animation frames included; one left out would not
    // be prefetched.
    static const Contents k_contents{
        "helicopter", {"map", "chopper1", "chopper2", "redDot", "paracuteCutscene0", "paracuteCutscene1"}, {}, {}};
    return k_contents;
}

HelicopterCinematic::HelicopterCinematic() {
    play(contents().soundtrack,
         {{[this] { createMapScene(); }, k_flightSeconds}, {[this] { createIndoorScene(); }, k_indoorSeconds}},
         Ending::fadeOut);
}

void HelicopterCinematic::createMapScene() {
    Sprite* map = addPicture("map", Z_MAP);
    // The map has a higher z than the fog and the helicopter, which stay at 0, so they are seen
    // through its half opacity.
    map->setOpacity(k_mapOpacity);
    map->setScale(scaleForHeight(map, k_mapHeight));
    // A map two screens high can travel one screen. It goes from half a screen below the centre,
    // with the top edges aligned, to half a screen above, with the bottom edges aligned, so no gap
    // shows.
    const float scroll = (k_mapHeight - 1.0f) * screen.height;
    map->setPositionY(-scroll / 2.0f);
    map->runAction(act::moveBy(k_flightSeconds, {0.0f, scroll}));
    map->runAction(
        act::forever(act::sequence({act::call([this, map] { addRouteDot(map); }), act::delay(k_dotInterval)})));

    Node* fog = DustParticlesEffect::create();
    fog->setPosition(-screen.center());
    gridNode->addChild(fog);

    Sprite* helicopter = addQuarterHeightPicture("chopper1");
    helicopter->setRotation(k_tiltDegrees);
    helicopter->runAction(act::forever(animate("chopper", 1, 2, k_rotorFrameSeconds)));
    helicopter->runAction(bobbing());

    // The wait of 10 seconds and the fade of 2 end at 12, just when the next shot is built.
    addOverlay(k_toBlack, Z_OVERLAY, k_flightSeconds);
}

// Time advances before the dot is placed, so the first one lies at 0.5 seconds, not on the
// starting point. As a child with a normalized position, the dot keeps its place on the map while
// that scrolls.
void HelicopterCinematic::addRouteDot(Node* map) {
    pathTime += k_dotInterval;
    Sprite* dot = createPicture("redDot");
    dot->setNormalizedPosition(routePoint(pathTime));
    map->addChild(dot);
}

void HelicopterCinematic::createIndoorScene() {
    Sprite* hold = addQuarterHeightPicture("paracuteCutscene0", Z_INDOOR);
    hold->runAction(act::forever(animate("paracuteCutscene", 0, 1, k_indoorFrameSeconds)));
    hold->runAction(bobbing());
}
