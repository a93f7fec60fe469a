/*
 * Flies a rocket that pushes itself forward in each step while a steering goal turns it towards
 * its target. The target is chosen afresh every step, and without a visible one the rocket holds
 * its course. A touch or a hit merely marks it for destruction; the explosion follows in
 * onDestroyed.
 */
#include "enemies/bosses/Missile.h"

#include "ai/steering/Agent.h"
#include "ai/steering/Goals.h"
#include "core/GameObjectManager.h"
#include "core/Lights.h"
#include "physics/BodyBuilder.h"
#include "views/SmokeRenderer.h"
#include "views/SpriteRenderer.h"
#include "world/explosions/ExplosionManager.h"
#include "world/lights/LightGameObject.h"

namespace {

constexpr float k_halfWidth = 0.4f;  // metres
constexpr float k_halfHeight = 0.2f;
constexpr float k_density = 1.0f;
constexpr float k_friction = 0.01f;
constexpr float k_restitution = 0.4f;
constexpr float k_drag = 2.0f;
// At a step of 1/60 s this gives about 4.2 N. The body weighs 0.8 * 0.4 * 1 = 0.32 kg, so it gains
// 13 m/s each second, and against a drag of 2 it levels off near 6.5 m/s. A change of step length
// changes that speed.
constexpr float k_thrust = 250.0f;  // newtons for each second of a step
constexpr float k_turnSpeed = b2_pi;

constexpr int k_z = 1;
const b2Vec2 k_smokeOffset{0.0f, -1.5f * k_halfHeight};
constexpr float k_smokeScale = 0.3f;
const b2Vec2 k_tail{-k_halfWidth, 0.0f};
constexpr LightLook k_exhaustLight{.size = 5.0f, .red = 1.0f, .green = 0.6f, .blue = 0.0f};

}

Missile::Missile(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : GameObject(profile, position, serializable, world),
      lookAtGoal(agent->addGoal<LookAtGoal>(1.0f, 0.0f)),
      flightSound(getSound("flight")) {
    cullable = false;
    const auto box = FixtureBuilder::box(k_halfWidth, k_halfHeight)
                         .density(k_density)
                         .friction(k_friction)
                         .restitution(k_restitution)
                         .filter(CATEGORY_DEFAULT, MASK_ALL, GROUP_ENEMY);
    setMainBody(
        BodyBuilder(b2_dynamicBody, position).gravityScale(0.0f).linearDamping(k_drag).fixture(box).build(world));
    agent->setMaxAngularSpeed(k_turnSpeed);
    chooseTarget();

    addComponent<Components::SpriteRenderer>(this, profile, k_z)->playFirstAnimation(profile);
    addComponent<Components::SmokeRenderer>(this, k_smokeOffset, k_smokeScale);
    if (LightGameObject* light = createFlickeringLight(k_exhaustLight)) light->attachTo(this, &k_tail, 0.0f);
}

void Missile::BeginContact(b2Contact* contact) {
    GameObject::BeginContact(contact);
    // Box2D's world is locked during contact callbacks and no body may be destroyed there, so this
    // only sets a flag.
    if (isActive() && isSolid(contact)) destroyInTheNextTick = true;
}

void Missile::fixedUpdate(float dt) {
    GameObject::fixedUpdate(dt);
    if (!isActive()) return;
    chooseTarget();
    thrust(dt);
    flightSound.play();  // again after a pause
}

void Missile::chooseTarget() {
    const GameObject* target = getEnemyTarget();
    // A target that is gone or can't be detected switches the goal off and clears its body, so the
    // goal keeps no pointer to a body that may be destroyed.
    const bool seen = target && target->isDetectable();
    lookAtGoal->setEnabled(seen);
    lookAtGoal->setTarget(seen ? target->getMainBody() : nullptr);
}

void Missile::thrust(float dt) {
    const b2Vec2 force = mainBody->GetWorldVector({k_thrust * dt, 0.0f});
    if (lookAtGoal->isEnabled()) {
        // Off centre, so that the steering has something to correct and the flight wobbles.
        mainBody->ApplyForce(force, mainBody->GetWorldPoint({0.0f, -k_halfHeight}), true);
    } else {
        // With no goal to correct it, any spin left over would carry the rocket round in circles.
        mainBody->SetAngularVelocity(0.0f);
        mainBody->ApplyForceToCenter(force, true);
    }
}

void Missile::setEnable(bool value) {
    GameObject::setEnable(value);
    if (value) playProfileSound("launch");
    flightSound.setPlaying(value);
}

void Missile::onDestroyed() {
    GameObject::onDestroyed();
    GameObjectManager::getInstance()->getExplosionManager()->explode(getWorldPos());
    if (auto* view = getComponent<Components::SpriteRenderer>()) view->explode(true);
}

bool Missile::hurt(float, GameObject*) {
    // The amount doesn't matter: the weakest hit sets the rocket off.
    destroyInTheNextTick = true;
    return true;
}
