/*
 * Makes swarms of specks whose paths come from one-dimensional noise. The constructor draws a
 * fly's random traits and schedules update, which places it, advances its noise clock, turns its
 * angle and now and then starts a pulse. Each position is worked out from the fixed centre, not
 * from the last position, so a fly cannot drift away.
 */
#include "graphics/effects/FireFly.h"

#include <algorithm>

#include "core/GraphicsManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "graphics/noise/Noise.h"

using namespace engine;

namespace {
constexpr int k_z = 10;
constexpr float k_seedRange = 10000.0f;
constexpr float k_scatter = 5.0f;  // points between a swarm's centre and a fly's own
constexpr Vec2 k_pathStretch{2.25f, 1.4f};
constexpr float k_timeStep = 0.005f;
constexpr float k_minTurn = 0.003f;  // radians a frame
constexpr float k_maxTurn = 0.01f;
constexpr float k_noisePersistence = 0.25f;
constexpr int k_noiseOctaves = 4;
constexpr float k_flickerPace = 0.02f;
constexpr float k_flickerStrength = 30.0f;
constexpr int k_minOpacity = 100;
constexpr int k_pulsesPerMille = 10;

std::uint8_t randomBrightness() {
    return toByte(random::range(150.0f, 240.0f));
}
}

void FireFly::create(int count, Vec2 center, float minRange, float maxRange) {
    Node* level = GraphicsManager::getInstance()->getTilesNode();
    for (int i = 0; i < count; ++i) level->addChild(create(center, minRange, maxRange), k_z);
}

FireFly::FireFly(Vec2 swarmCenter, float minRange, float maxRange)
    : noiseSeed(random::range(0.0f, k_seedRange)),
      range(random::range(minRange, maxRange)),
      angle(random::range(0.0f, 2.0f * k_pi)),
      center(swarmCenter + Vec2{random::range(-k_scatter, k_scatter), random::range(-k_scatter, k_scatter)}) {
    const std::uint8_t yellow = randomBrightness();
    // Equal red and green give yellow, and blue below 100 keeps it warm.
    const Color3 warm{yellow, yellow, static_cast<std::uint8_t>(random::below(100))};
    for (const char* frame : {"firefly.png", "firefly_halo.png"}) {
        Sprite* sprite = Sprite::createWithFrame(frame);
        sprite->setBlend(k_blendAdditive);
        sprite->setColor(warm);
        addChild(sprite);
    }
    // Lets the node's opacity reach both sprites, so update has only the node to set.
    setCascadeOpacity(true);
    setOpacity(randomBrightness());
    setScale(contentScale());
    setPosition(center);
    scheduleUpdate();
}

void FireFly::update(float /*dt*/) {
    // Halving the angle makes the vertical swing take twice as many frames as the horizontal one.
    const Vec2 path{std::cos(angle) * wander(1.0f) * k_pathStretch.x,
                    std::sin(angle / 2.0f) * wander(0.5f) * k_pathStretch.y};
    setPosition(center + path * range);
    time += k_timeStep;
    angle -= random::range(k_minTurn, k_maxTurn);

    const int flicker = static_cast<int>(std::cos(wander(k_flickerPace)) * k_flickerStrength);
    setOpacity(std::max(getOpacity() + flicker, k_minOpacity));
    if (random::below(1000) < k_pulsesPerMille) pulse();
}

// Each fly reads the noise from its own seed, so a swarm does not move in step. At 0.005 an
// update, pace 1 crosses one unit of noise in 200 updates.
float FireFly::wander(float pace) const {
    return perlinNoise1D(noiseSeed + time * pace, k_noisePersistence, k_noiseOctaves);
}

// Takes 0.65 seconds and ends at the constructor's scale, so pulses leave no lasting change in
// size.
void FireFly::pulse() {
    runAction(act::sequence({act::scaleTo(0.2f, random::range(0.4f, 1.8f) * contentScale()), act::delay(0.25f),
                             act::scaleTo(0.2f, contentScale())}));
}
