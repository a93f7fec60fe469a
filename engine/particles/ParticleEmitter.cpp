/*
 * Simulates particles and draws them as one batch of quads. Each update() ages and moves the live
 * particles, drops the dead and then lets emit() add new ones; draw() computes the quads afresh
 * from each particle's age. A particle keeps the emitter's origin at birth in particle space and
 * its own flight in emitter space, and draw() brings the two together.
 */
#include "engine/particles/ParticleEmitter.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/scene/Specimens.h"

namespace engine {

namespace {
constexpr float k_swayRadiansPerSecond = 3.0f;
}

ParticleEmitter::ParticleEmitter(const EmitterSettings& initialSettings) : settings(initialSettings) {
    if (!settings.texture.empty()) texture = textures::get(settings.texture);
    // colorAt() takes size() - 1, so the list must not be empty.
    if (settings.colors.empty()) settings.colors.emplace_back();
    particles.reserve(settings.maxParticles);
    quads.reserve(settings.maxParticles);
    reset();
    scheduleUpdate();
}

void ParticleEmitter::preload(const std::string& file) {
    const std::string& picture = EmitterSettings::load(file).texture;
    if (!picture.empty()) specimens::add(textures::get(picture));
}

void ParticleEmitter::reset() {
    particles.clear();
    elapsed = 0.0f;
    // The burst is owed like other particles and leaves with the first update, under the same
    // limit.
    particlesDue = static_cast<float>(settings.burst);
    active = true;
}

void ParticleEmitter::update(float dt) {
    // Without the lower bound a long frame would reverse the flight: drag 3 and dt 0.5 give -0.5.
    const float speedKept = std::max(1.0f - settings.drag * dt, 0.0f);
    for (Particle& particle : particles) {
        particle.age += dt;
        particle.velocity = particle.velocity * speedKept + settings.gravity * dt;
        particle.offset += particle.velocity * dt;
    }
    // This comes before emit(), so that the dead make room for the new, and it leaves only ages
    // below life, which keeps the progress in quadOf() below 1.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });

    if (active) emit(dt);
    // Removal comes last, since the node may be gone afterwards.
    if (autoRemove && !active && particles.empty()) removeFromParent();
}

void ParticleEmitter::emit(float dt) {
    particlesDue += std::max(settings.rate, 0.0f) * dt;
    // The fraction is carried over: a rate of 26 at 60 frames a second owes 0.43 a frame, so the
    // third frame gives one particle and keeps 0.3. What exceeds the room is dropped, not
    // postponed.
    const float whole = std::floor(particlesDue);
    particlesDue -= whole;
    const auto room = static_cast<float>(settings.maxParticles - getParticleCount());
    if (const int count = static_cast<int>(std::min(room, whole)); count > 0) {
        const Vec2 birthplace = transformPoint(getTransformToParticleSpace(), {});
        for (int i = 0; i < count; ++i) addParticle(birthplace);
    }

    // The clock is checked after emitting, so even a duration of 0 throws out the burst.
    elapsed += dt;
    if (settings.duration >= 0.0f && elapsed >= settings.duration) stop();
}

void ParticleEmitter::addParticle(Vec2 birthplace) {
    const Vec2 direction = Vec2::fromAngle(toRadians(settings.angle.draw()));
    const Vec2 source{Varying{settings.sourcePosition.x, settings.positionVariance.x}.draw(),
                      Varying{settings.sourcePosition.y, settings.positionVariance.y}.draw()};
    const float size = std::max(settings.startSize.draw(), 0.0f);
    // A kept size reuses the drawn start size, as a second draw would make the particle grow or
    // shrink.
    const bool keepsSize = settings.endSize.mean == EmitterSettings::k_keepSize;
    const Particle particle{.birthplace = birthplace,
                            .offset = source + direction * settings.radius.draw(),
                            .velocity = direction * settings.speed.draw(),
                            .age = 0.0f,
                            .life = settings.life.draw(),
                            .startSize = size,
                            .endSize = keepsSize ? size : std::max(settings.endSize.draw(), 0.0f),
                            .rotation = toRadians(settings.rotation.draw()),
                            .spin = toRadians(settings.spin.draw()),
                            .sway = settings.sway.draw(),
                            .swayPhase = random::range(0.0f, 2.0f * k_pi)};
    // A variance above the mean can draw a life of 0 or less, and quadOf() divides by it.
    if (particle.life > 0.0f) particles.push_back(particle);
}

Mat4 ParticleEmitter::getTransformToParticleSpace() const {
    if (positionType == PositionType::Grouped) return k_identity;
    Mat4 transform = getNodeToParentTransform();
    if (positionType == PositionType::Relative) return transform;
    // The ParticleSpace's own transform is left out, so moving it carries the particles along.
    for (const Node* node = getParent(); node && !dynamic_cast<const ParticleSpace*>(node); node = node->getParent()) {
        transform = node->getNodeToParentTransform() * transform;
    }
    return transform;
}

Color4 ParticleEmitter::colorAt(float progress) const {
    const std::size_t last = settings.colors.size() - 1;
    // With three colours, progress 0.75 gives place 1.5: halfway from the second to the third.
    const float place = progress * static_cast<float>(last);
    const std::size_t index = std::min(static_cast<std::size_t>(place), last);
    const Color4F& from = settings.colors[index];
    const Color4F& to = settings.colors[std::min(index + 1, last)];
    const auto channel = [t = place - static_cast<float>(index)](float a, float b) { return a + (b - a) * t; };

    // Premultiplied blending adds a colour whose alpha is 0, so both kinds of emitter can share a draw call.
    const float alpha = channel(from.a, to.a) * static_cast<float>(getDisplayedOpacity()) / 255.0f;
    return Color4F{channel(from.r, to.r) * alpha, channel(from.g, to.g) * alpha, channel(from.b, to.b) * alpha,
                   settings.additive ? 0.0f : alpha}
        .toBytes();
}

Quad ParticleEmitter::quadOf(const Particle& particle, Vec2 origin) const {
    const float progress = particle.age / particle.life;
    const float size = particle.startSize + (particle.endSize - particle.startSize) * progress;
    const float swing = std::sin(particle.swayPhase + particle.age * k_swayRadiansPerSecond);
    // Subtracting the sine of the phase makes the swing start at 0, whatever phase was drawn.
    const Vec2 center = origin + particle.offset + Vec2{particle.sway * (swing - std::sin(particle.swayPhase)), 0.0f};
    const Vec2 right = Vec2::fromAngle(particle.rotation + particle.spin * particle.age) * (size / 2.0f);
    const Vec2 up = right.perpendicular();
    const Color4 tint = colorAt(progress);
    return {{{center - right - up, {0, 1}, tint},
             {center + right - up, {1, 1}, tint},
             {center - right + up, {0, 0}, tint},
             {center + right + up, {1, 0}, tint}}};
}

void ParticleEmitter::draw(Renderer& renderer, const Mat4& transform) {
    // The axes are parallel, as when one is scaled to 0: there is no area to draw, and such a
    // transform has no inverse.
    const bool flattened = transform[0].x * transform[1].y == transform[0].y * transform[1].x;
    if (particles.empty() || flattened) return;
    // Say an emitter at x 100 throws a particle and moves to 130: the birthplace 100 becomes -30
    // in emitter space, and the node's transform puts it back at 100. The offset is not converted,
    // so turning the emitter also turns the flight of live particles.
    const Mat4 fromParticleSpace = inverse(getTransformToParticleSpace());
    quads.clear();
    for (const Particle& particle : particles) {
        quads.push_back(quadOf(particle, transformPoint(fromParticleSpace, particle.birthplace)));
    }
    renderer.addQuads({.texture = texture, .globalZ = getGlobalZOrder()}, quads, transform);
}

}
