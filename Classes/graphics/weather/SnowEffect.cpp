/*
 * Runs a snow emitter by hand under a gravity that changes every frame. The emitter's own update
 * is switched off, so this node's update supplies the time, the gust and the wind for the rest of
 * the weather.
 */
#include "graphics/weather/SnowEffect.h"

#include "engine/scene/Stage.h"
#include "graphics/weather/WeatherSystem.h"

using namespace engine;

namespace {
constexpr float k_flakeScale = 0.5f;
constexpr float k_gustStrength = 4.0f;
constexpr float k_gustSharpness = 4.0f;
constexpr float k_flutterRadiansPerSecond = 100.0f;
constexpr float k_windPerGravity = 0.1f;
constexpr float k_headStartSeconds = 10.0f;
constexpr float k_headStartStep = 0.05f;

EmitterSettings smallFlakes() {
    EmitterSettings settings = EmitterSettings::snow();
    settings.texture = "particles/fillSquareParticle.png";
    settings.startSize = {settings.startSize.mean * k_flakeScale, settings.startSize.variance * k_flakeScale};
    settings.endSize = {};
    return settings;
}
}

// The calm gravity is read from the emitter, so flakes must stay declared before calmGravity.
SnowEffect::SnowEffect() : flakes(ParticleEmitter::create(smallFlakes())), calmGravity(flakes->getGravity()) {
    flakes->setPositionType(ParticleEmitter::PositionType::Grouped);
    flakes->setPosition(stage().getVisibleOrigin() + Vec2{0.0f, stage().getVisibleSize().height / 2.0f});
    flakes->unscheduleUpdate();  // driven from here, so that hidden snow costs nothing
    addChild(flakes);
    scheduleUpdate();
}

void SnowEffect::update(float dt) {
    if (!isVisible()) return;
    // An empty emitter is run ahead about 200 steps of 0.05 seconds, so that snow already fills
    // the air when it appears.
    if (flakes->getParticleCount() == 0) {
        for (float ahead = 0.0f; ahead < k_headStartSeconds; ahead += k_headStartStep) flakes->update(k_headStartStep);
    }

    time += dt;
    // The fourth power makes long lulls and short peaks: the sideways gust is 4 at the sine's top,
    // 0.25 midway and 0 at the bottom.
    const Vec2 gust{k_gustStrength * std::pow(0.5f + 0.5f * std::sin(time), k_gustSharpness),
                    std::sin(k_flutterRadiansPerSecond * time)};
    WeatherSystem::blow(gust * k_windPerGravity);
    // Added to the stored calm value, not to the current gravity, or the gusts would pile up.
    flakes->setGravity(calmGravity + gust);
    flakes->update(dt);
}
