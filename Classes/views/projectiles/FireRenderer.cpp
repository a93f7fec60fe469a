/*
 * Keeps a smoke and a fire emitter on the owner's position and scales the emission of both
 * together. The rate read from each emitter at construction is the baseline for setIntensity, so
 * repeated calls don't compound.
 */
#include "views/projectiles/FireRenderer.h"

#include <algorithm>

#include "core/GameObject.h"
#include "core/Units.h"

namespace {
constexpr float k_smokeScale = 0.4f;
constexpr float k_smokeLift = 25.0f;  // pixels
constexpr float k_flameScale = 0.1f;
}

void showEmitter(engine::ParticleEmitter* emitter, bool visible) {
    emitter->setVisible(visible);
    visible ? emitter->reset() : emitter->stop();
}

namespace Components {

// Members are initialised in declaration order, so emitter must stay declared before baseRate,
// which reads from it.
FireRenderer::Plume::Plume(const char* file, float scale, float pixelsUp)
    : emitter(addToLevel(engine::ParticleEmitter::create(file))), baseRate(emitter->getEmissionRate()), lift(pixelsUp) {
    emitter->setScale(scale);
    emitter->setPositionType(engine::ParticleEmitter::PositionType::Relative);
}

FireRenderer::FireRenderer(GameObject* owner)
    : RenderComponent(owner),
      plumes{Plume(k_smokeParticles, k_smokeScale, k_smokeLift), Plume(k_fireParticles, k_flameScale, 0.0f)} {
    update(0.0f);
}

void FireRenderer::update(float) {
    for (Plume& plume : plumes)
        plume.emitter->setPosition(toPixels(owner->getWorldPos()) + engine::Vec2{0.0f, plume.lift});
}

void FireRenderer::setVisible(bool visible) {
    for (Plume& plume : plumes) showEmitter(plume.emitter, visible);
}

void FireRenderer::setIntensity(float intensity) {
    for (Plume& plume : plumes) {
        if (intensity <= 0.0f) {
            plume.emitter->stop();
            continue;
        }
        // Restarts an emitter that an earlier zero had stopped; one still running just gets its
        // new rate.
        if (!plume.emitter->isActive()) plume.emitter->reset();
        plume.emitter->setEmissionRate(intensity * plume.baseRate);
    }
}

// Counts live particles instead of asking isActive, so it's also true before the first particle
// appears.
bool FireRenderer::isFinished() const {
    return std::ranges::all_of(plumes, [](const Plume& plume) { return plume.emitter->getParticleCount() == 0; });
}

}
