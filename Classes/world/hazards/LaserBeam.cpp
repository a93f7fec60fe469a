/*
 * Casts a ray from the emitter at each fixed step, draws the beam as far as the first solid
 * fixture, and kills the player if that fixture is his. A beam with a delay flips laserActive by
 * its own timer; a steady one is switched through turnOn. The drawn effect needs both laserActive
 * and enable, so the methods that change either go on to refreshEffect.
 */
#include "world/hazards/LaserBeam.h"

#include "ai/steering/Agent.h"
#include "ai/steering/Goals.h"
#include "core/GameObjectManager.h"
#include "core/Profile.h"
#include "player/Character.h"
#include "views/SpriteRenderer.h"
#include "world/explosions/ExplosionManager.h"

namespace {
constexpr float k_range = 100.0f;     // metres
constexpr float k_thickness = 15.0f;  // points
constexpr engine::Color4F k_color{0.25f, 1.0f, 0.25f};
constexpr float k_maxTurnRate = 2 * b2_pi;  // radians a second
constexpr float k_humInterval = 0.3f;       // seconds
}  // namespace

LaserBeam::LaserBeam(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : GameObject(profile, position, serializable, world),
      delay(profile->getDefaultAttributeForKeyAsFloat("delay")),
      duration(profile->getDefaultAttributeForKeyAsFloat("duration")),
      timer(profile->getDefaultAttributeForKeyAsFloat("initialTime")),
      laserActive(profile->getDefaultAttributeForKeyAsBool("activated")),
      pathGoal(agent->addGoal<FollowPathGoal>(1.0f)) {
    cullable = false;
    Bind("attrib_initialTime", &timer);
    Bind("attrib_laserActive", &laserActive);
    addComponent<Components::SpriteRenderer>(this, profile, 1);
    agent->setMaxAngularSpeed(k_maxTurnRate);
    // The profile's flag decides whether the emitter travels. This has to be read before a cycling
    // beam clears laserActive, which it uses for its phase and starts dark.
    pathGoal->setEnabled(laserActive);
    if (isCycling()) laserActive = false;
    refreshEffect();
}

void LaserBeam::refreshEffect() {
    const bool shining = laserActive && enable;
    if (shining != effect.isActive()) effect.setActive(shining);
}

void LaserBeam::setEnable(bool value) {
    GameObject::setEnable(value);
    refreshEffect();
}

void LaserBeam::turnOn(bool on) {
    laserActive = on;
    pathGoal->setEnabled(on);
    // This refreshes the effect, so laserActive must be set first.
    setEnable(on);
}

void LaserBeam::onGameSerializationFinished(int token) {
    GameObject::onGameSerializationFinished(token);
    // In a cycling beam laserActive is just the current phase, so it must not stop the travel.
    if (!isCycling()) pathGoal->setEnabled(laserActive);
    refreshEffect();
}

void LaserBeam::fixedUpdate(float dt) {
    GameObject::fixedUpdate(dt);
    if (!isActive()) return;
    if (isCycling()) runCycle(dt);
    if (laserActive) fire();
}

void LaserBeam::runCycle(float dt) {
    timer += dt;
    // With delay 2 and duration 1 it is dark for 2 s and lit for 1 s; an initialTime of 1.5 cuts
    // the first dark spell to 0.5 s.
    if (timer < (laserActive ? duration : delay)) {
        if (laserActive) hum(dt);
        return;
    }
    laserActive = !laserActive;
    timer = 0.0f;
    // Lets the next lit step hum at once.
    soundCooldown = 0.0f;
    refreshEffect();
}

void LaserBeam::hum(float dt) {
    soundCooldown -= dt;
    if (soundCooldown > 0.0f) return;
    playProfileSoundNearTarget("LaserBeamSound");
    soundCooldown = k_humInterval;
}

void LaserBeam::fire() {
    const b2Vec2 start = getWorldPos();
    const b2Vec2 farEnd = start + k_range * b2Rot(getWorldAngle()).GetXAxis();
    const auto hit = rayCastClosest(world, start, farEnd, [](b2Fixture* fixture) { return !fixture->IsSensor(); });

    const GameObject* struck = hit ? ownerOf(hit->fixture) : nullptr;
    Character* player = GameObjectManager::getInstance()->player;
    // Without the deadFlag test, a body left in the beam would set off an explosion at every step.
    if (struck && struck->isPartOf(getEnemyTarget()) && player && !player->deadFlag) {
        player->kill(this);
        GameObjectManager::getInstance()->getExplosionManager()->explode(hit->point);
    }
    effect.drawLaser(start, hit ? hit->point : farEnd, k_thickness, k_color.r, k_color.g, k_color.b, true);
}
