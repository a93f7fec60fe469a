/*
 * Turns held jump input into lift, once per fixed step, while the pack has a holder and fuel.
 * preFixedUpdate makes that decision and hands it to showThrust, so light, emitter and sound start
 * and stop together. update adds the one case that the step does not decide, a pack that is no
 * longer active.
 */
#include "player/items/JetPack.h"

#include <algorithm>

#include "core/InputManager.h"
#include "core/Lights.h"
#include "engine/audio/Audio.h"
#include "views/items/JetPackRenderer.h"
#include "world/lights/LightGameObject.h"

namespace {
constexpr const char* k_roar = "sounds/vehicles/car_idle_loop.wav";
constexpr float k_climbSpeed = 6.0f;
// A full tank lasts about 1 / 0.005 = 200 steps of thrust, and takes about 1 / 0.001 = 1000 steps
// to refill.
constexpr float k_burnPerStep = 0.005f;
constexpr float k_refillPerStep = 0.001f;
constexpr LightLook k_flameLight{.size = 10.0f, .red = 0.7f, .green = 0.7f, .blue = 1.0f, .castShadows = true};
}

JetPack::JetPack(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : Item(profile, position, serializable, world),
      renderer(addComponent<Components::JetPackRenderer>(this, profile)),
      light(createFlickeringLight(k_flameLight)),
      roar(k_roar) {
    createSolidBody();
    showThrust(false);
}

void JetPack::preload() {
    Components::JetPackRenderer::preload();
    engine::audio::preloadEffect(k_roar);
}

JetPack::~JetPack() {
    // The light is an object of its own and must be ended separately; the weak pointer is null if
    // it went first.
    if (light) light->destroyInTheNextTick = true;
}

void JetPack::preFixedUpdate(float dt) {
    Item::preFixedUpdate(dt);
    // The light hangs on the holder, not on the pack, so it has to wait for one. The test of its
    // parent keeps it from being attached again at each step.
    if (parent && light && !light->parent) light->attachTo(parent, nullptr, 0.0f);
    const bool jumpHeld = InputManager::getInstance()->getJumpInput() != 0.0f;
    // Holding jump on an empty tank neither lifts nor refills: the key must be let go first.
    if (parent && !jumpHeld) fuel = std::min(fuel + k_refillPerStep, 1.0f);
    const bool thrusting = parent && jumpHeld && fuel > 0.0f;
    if (thrusting) lift();
    showThrust(thrusting);
}

void JetPack::lift() {
    if (b2Body* holder = parent->getMainBody())
        holder->SetLinearVelocity({holder->GetLinearVelocity().x, k_climbSpeed});
    // The last step can end just below zero, such as 0.003 - 0.005 = -0.002; the next step's test
    // then refuses thrust.
    fuel -= k_burnPerStep;
}

void JetPack::update(float dt) {
    Item::update(dt);
    if (!isActive()) showThrust(false);
}

void JetPack::showThrust(bool on) {
    if (light) light->setEnable(on);
    on ? renderer->resumeEmitter() : renderer->pauseEmitter();
    roar.setPlaying(on);
}

void JetPack::receiveMessage(int messageId, const MessageArgs& args) {
    Item::receiveMessage(messageId, args);
    if (!enable) return;
    if (isFreeMovementMessage(messageId)) renderer->setVisible(true);
    if (isClimbOrSwimMessage(messageId)) renderer->setVisible(false);
}
