/*
 * Builds one scene in which a hundred stars stream left past a rocket lying on its side. The
 * constructor hands the scene to play() as a callback; the scene fills the star list and then
 * calls scheduleUpdate, after which update moves those stars frame by frame.
 */
#include "level/cinematics/RocketCinematic.h"

#include "engine/base/Random.h"
#include "engine/particles/ParticleEmitter.h"

using namespace engine;

namespace {

constexpr float k_flightSeconds = 10.0f;
constexpr int k_starCount = 100;
constexpr int k_slowestStar = 300;  // points a second
constexpr int k_starSpeedRange = 300;
constexpr float k_stretchPerSpeed = 0.05f;
constexpr float k_starMargin = 50.0f;   // beyond the screen's edge
constexpr float k_rocketLength = 0.5f;  // of the screen's height
constexpr float k_exhaustScale = 0.7f;

enum Z { Z_SPACE = 2, Z_OVERLAY };

}

const Cinematic::Contents& RocketCinematic::contents() {
    static const Contents k_contents{"rocket", {"star", "rocket"}, {"particles/squareSmoke.plist"}, {}};
    return k_contents;
}

RocketCinematic::RocketCinematic() {
    play(contents().soundtrack, {{[this] { createSpaceScene(); }, k_flightSeconds}}, Ending::cut);
}

void RocketCinematic::createSpaceScene() {
    for (int i = 0; i < k_starCount; ++i) addStar();
    addRocket();
    addOverlay(k_toBlack, Z_OVERLAY, k_flightSeconds);
    scheduleUpdate();
}

void RocketCinematic::addStar() {
    Sprite* star = addPicture("star", Z_SPACE);
    star->setPosition(screen.at({random::range(-0.5f, 0.5f), random::range(-0.5f, 0.5f)}));
    const auto speed = static_cast<float>(k_slowestStar + random::below(k_starSpeedRange));
    // Faster stars are drawn longer: 300 points a second stretches the picture 15 times, a speed
    // near 600 about 30 times.
    star->setScaleX(speed * k_stretchPerSpeed);
    stars.push_back({star, speed});
}

void RocketCinematic::addRocket() {
    Sprite* rocket = addPicture("rocket", Z_SPACE);
    rocket->setScale(scaleForHeight(rocket, k_rocketLength));
    rocket->setRotation(90.0f);
    rocket->runAction(bobbing());

    ParticleEmitter* exhaust = ParticleEmitter::create(contents().particles.front());
    // The exhaust is the rocket's child and takes on its scale. Dividing by that scale leaves a
    // net 0.7, whatever the size of the rocket's picture.
    exhaust->setScale(k_exhaustScale / rocket->getScale());
    exhaust->setNormalizedPosition({0.5f, 0.0f});
    exhaust->setRotation(180.0f);
    rocket->addChild(exhaust);
}

void RocketCinematic::update(float dt) {
    const float edge = screen.width / 2.0f + k_starMargin;
    for (const Star& star : stars) {
        const float x = star.sprite->getPosition().x - star.speed * dt;
        // On a screen 1000 points wide the edge is 550, so a star due at -552 reappears at 550
        // with its height and speed unchanged.
        star.sprite->setPositionX(x < -edge ? edge : x);
    }
}
