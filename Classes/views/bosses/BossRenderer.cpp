/*
 * Runs what boss views have in common. Each active update advances the clock, has the subclass
 * place its nodes and, once startDying has made the smoke, moves that smoke and sets off
 * explosions. Messages go to the base class, then to the death and hurt handling here, and last to
 * the subclass's react. Deadlines are compared with the clock, so they wait while the view is
 * inactive.
 */
#include "views/bosses/BossRenderer.h"

#include "core/GameObject.h"
#include "core/Units.h"
#include "engine/base/Random.h"
#include "graphics/effects/Effects.h"

namespace Components {
namespace {

constexpr float k_flashSeconds = 0.25f;
constexpr float k_explosionInterval = 0.5f;
constexpr float k_explosionScatter = 0.25f;  // metres
constexpr void (*k_explosions[])(const b2Vec2&) = {createBigExplosion, createExplosion, createMediumExplosion};

constexpr const char* k_smokeFile = "particles/squareSmoke.plist";
constexpr float k_smokeScale = 0.5f;
constexpr float k_smokeSeconds = 10.0f;

}

BossRenderer::BossRenderer(GameObject* owner, const Profile* profile)
    : ExploitableRenderComponent(owner, profile, k_z) {
    engine::ParticleEmitter::preload(k_smokeFile);
}

void BossRenderer::update(float dt) {
    if (!isActive()) return;
    clock += dt;
    // This comes before the smoke is moved, because an override of getSmokePos may read a node
    // that place has just set.
    place();
    if (!smoke) return;
    smoke->setPosition(toPixels(getSmokePos()));
    if (clock >= nextExplosion) explodeNearby();
}

void BossRenderer::receiveMessage(int id, const MessageArgs& args) {
    ExploitableRenderComponent::receiveMessage(id, args);
    if (!enabled) return;
    if (id == MESSAGE_DIE) startDying();
    if (id == MESSAGE_HURT) {
        // A flash that was cut short may have left the sprite partly red, so the new one starts
        // from white.
        sprite->setColor(engine::k_white);
        flashRed(sprite, k_flashSeconds);
    }
    react(id);
}

void BossRenderer::setVisible(bool visible) {
    ExploitableRenderComponent::setVisible(visible);
    if (smoke) smoke->setVisible(visible);
}

b2Vec2 BossRenderer::getSmokePos() const {
    return owner->getWorldPos();
}

void BossRenderer::switchTo(const std::string& animation, bool loop) {
    if (animation == currentAnimation) return;
    currentAnimation = animation;
    setAnimation(animation, loop);
    sprite->setColor(engine::k_white);
}

void BossRenderer::startDying() {
    // The smoke doubles as the mark of dying. A second call would replace it and put off the next
    // explosion.
    if (smoke) return;
    sprite->stopAllActions();
    smoke = createSmoke();
    smoke->setPosition(toPixels(getSmokePos()));
    // Dying at clock 12.0 makes the first explosion due at 12.5; explodeNearby then sets each next
    // one half a second after the frame it ran in.
    nextExplosion = clock + k_explosionInterval;
}

engine::ParticleEmitter* BossRenderer::createSmoke() {
    auto* emitter = addToLevel(engine::ParticleEmitter::create(k_smokeFile), k_z);
    emitter->setScale(k_smokeScale);
    emitter->setDuration(k_smokeSeconds);
    return emitter;
}

void BossRenderer::explodeNearby() {
    nextExplosion = clock + k_explosionInterval;
    const auto explosion = k_explosions[engine::random::below(std::ssize(k_explosions))];
    const b2Vec2 scatter{engine::random::range(-k_explosionScatter, k_explosionScatter),
                         engine::random::range(-k_explosionScatter, k_explosionScatter)};
    explosion(owner->getWorldPos() + scatter);
    owner->playProfileSound("explosion");
}

}
