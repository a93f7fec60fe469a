#pragma once

#include "engine/particles/EmitterSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node in which the free particles of all emitters below it stay put: a level that a camera moves.
class ParticleSpace : public Node {
public:
    static ParticleSpace* create() { return make<ParticleSpace>(); }
};

/// Throws out small pictures that fly, change and die. It emits from the moment it is on stage.
class ParticleEmitter : public Node {
public:
    /// What a particle stays with when things move.
    enum class PositionType {
        Free,      ///< the nearest ParticleSpace above the emitter, or else the screen
        Relative,  ///< the emitter's parent
        Grouped,   ///< the emitter
    };

    /// Never null: a missing or broken file is logged and emits nothing.
    static ParticleEmitter* create(const std::string& file) { return create(EmitterSettings::load(file)); }
    static ParticleEmitter* create(const EmitterSettings& settings) { return make<ParticleEmitter>(settings); }
    explicit ParticleEmitter(const EmitterSettings& initialSettings);

    /// Reads a particle file and its picture ahead of their first use, and asks for a specimen of its paint.
    static void preload(const std::string& file);

    /// Drops the live particles and emits from the start again.
    void reset();
    /// Emits no more; the live particles finish their lives.
    void stop() { active = false; }
    bool isActive() const { return active; }
    int getParticleCount() const { return static_cast<int>(particles.size()); }
    /// Whether the node removes itself once it has stopped and its last particle has died.
    void setAutoRemoveOnFinish(bool on) { autoRemove = on; }
    /// Free at first.
    void setPositionType(PositionType type) { positionType = type; }
    PositionType getPositionType() const { return positionType; }

    void setEmissionRate(float particlesPerSecond) { settings.rate = particlesPerSecond; }
    float getEmissionRate() const { return settings.rate; }
    void setSpeed(float speed) { settings.speed.mean = speed; }
    float getSpeed() const { return settings.speed.mean; }
    /// Seconds, or EmitterSettings::k_endless.
    void setDuration(float seconds) { settings.duration = seconds; }
    float getDuration() const { return settings.duration; }
    /// Where particles start, in the emitter's own space.
    void setSourcePosition(Vec2 point) { settings.sourcePosition = point; }
    void setPositionVariance(Vec2 variance) { settings.positionVariance = variance; }
    void setGravity(Vec2 gravity) { settings.gravity = gravity; }
    Vec2 getGravity() const { return settings.gravity; }

    void update(float dt) override;
    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    struct Particle {
        Vec2 birthplace;  // the emitter's origin at the time, in the space that the particle stays with
        Vec2 offset;      // from there, in the emitter's own space
        Vec2 velocity;
        float age;
        float life;
        float startSize;
        float endSize;
        float rotation;
        float spin;
        float sway;
        float swayPhase;
    };

    void emit(float dt);
    void addParticle(Vec2 birthplace);
    Mat4 getTransformToParticleSpace() const;
    Color4 colorAt(float progress) const;
    Quad quadOf(const Particle& particle, Vec2 origin) const;

    EmitterSettings settings;
    Ref<Texture> texture;
    std::vector<Particle> particles;
    std::vector<Quad> quads;
    PositionType positionType = PositionType::Free;
    float elapsed = 0.0f;
    float particlesDue = 0.0f;
    bool active = true;
    bool autoRemove = false;
};

}
