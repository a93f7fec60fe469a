/*
 * Draws the exhaust with two nodes that follow the pack's sprite: a bubble emitter that stays as
 * long as the renderer, and a streak that lasts from a resume to the next pause. Hiding the pack
 * pauses both, but showing it again does not resume them, so resumeEmitter has to be called for
 * that.
 */
#include "views/items/JetPackRenderer.h"

namespace {
constexpr const char* k_trail = "particles/bubbleTrail.plist";
constexpr const char* k_streakPicture = "textures/gameObjects/weapons/streak.png";
constexpr float k_trailScale = 0.3f;
constexpr engine::Vec2 k_nozzleOffset{0.0f, -15.0f};  // pixels
constexpr float k_streakFadeSeconds = 1.0f;
constexpr float k_streakSegment = 3.0f;
constexpr float k_streakWidth = 8.0f;
constexpr engine::Color3 k_streakColor{255, 255, 0};
}

namespace Components {

// The emitter's own rate is kept because pausing overwrites it with zero. It is read from trail,
// which must stay declared before emissionRate.
JetPackRenderer::JetPackRenderer(GameObject* owner, const Profile* profile)
    : ExploitableRenderComponent(owner, profile, 0),
      trail(addToLevel(engine::ParticleEmitter::create(k_trail))),
      emissionRate(trail->getEmissionRate()),
      streakTexture(engine::textures::get(k_streakPicture)) {
    followRotation = false;
    trail->setScale(k_trailScale);
    trail->setPosition(sprite->getPosition() + k_nozzleOffset);
}

void JetPackRenderer::preload() {
    engine::EmitterSettings::load(k_trail);
    engine::textures::get(k_streakPicture);
}

JetPackRenderer::~JetPackRenderer() {
    if (streak) streak->removeFromParent();
}

void JetPackRenderer::update(float dt) {
    ExploitableRenderComponent::update(dt);
    trail->setPosition(sprite->getPosition() + k_nozzleOffset);
    if (streak) streak->setPosition(sprite->getPosition());
}

void JetPackRenderer::setVisible(bool visible) {
    ExploitableRenderComponent::setVisible(visible);
    if (!visible) pauseEmitter();
}

void JetPackRenderer::pauseEmitter() {
    trail->setEmissionRate(0.0f);
    if (streak) streak->removeWhenFinish();
    // Letting go of the finishing streak makes the next resume start a new one instead of reusing
    // one that is about to remove itself.
    streak.reset();
}

void JetPackRenderer::resumeEmitter() {
    trail->setEmissionRate(emissionRate);
    // A second resume without a pause keeps the running streak.
    if (streak) return;
    streak = addToLevel(AutoRemovableMotionStreak::create(k_streakFadeSeconds, k_streakSegment, k_streakWidth,
                                                          k_streakColor, streakTexture));
}

}
