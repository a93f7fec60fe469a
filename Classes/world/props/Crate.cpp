/*
 * Lets a carrier hold a box over his head by attaching it and welding the two bodies. grab sets
 * this up, and onDetach clears the weld, the carrier and a pending drop request together. Messages
 * about what befalls the carrier just raise dropRequested, and update acts on it, which keeps the
 * joint's destruction out of the sender's call. A throw takes the same way out as a drop, with an
 * aim added.
 */
#include "world/props/Crate.h"

#include <algorithm>

#include "core/GameObjectManager.h"
#include "core/InputManager.h"
#include "core/Profile.h"
#include "level/LevelGrid.h"
#include "physics/BodyBuilder.h"
#include "physics/Joints.h"
#include "views/SpriteRenderer.h"
#include "views/overlays/UseIndicatorRenderer.h"
#include "world/explosions/ExplosionManager.h"

namespace {
constexpr float k_density = 0.3f;
constexpr float k_friction = 0.9f;
// Reaches a quarter of a side past the faces and just past the corners, which lie at 0.707.
constexpr float k_reach = 0.75f;       // of its side
constexpr float k_throwForce = 40.0f;  // newtons, for one step
constexpr float k_tossForce = 25.0f;
}  // namespace

Crate::Crate(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : ActionableGameObject(profile, position, serializable, world),
      explosive(profile->getDefaultAttributeForKeyAsBool("explosive")) {
    const engine::Size side = LevelGrid::s_tileEdge;
    auto box = FixtureBuilder::box({side.width, side.height}).density(k_density).friction(k_friction);
    box.filter(CATEGORY_BULLET | CATEGORY_SHIELD, MASK_ALL);
    setMainBody(BodyBuilder(b2_dynamicBody, position).fixture(box).build(world));
    trigger = FixtureBuilder::circle(k_reach * side.width).sensor().filter(FILTER_INTERACTIVE).addTo(mainBody);

    renderer = addComponent<Components::SpriteRenderer>(this, profile, 1);
    addComponent<Components::UseIndicatorRenderer>(this, b2Vec2(0.0f, 1.0f));
}

Crate::~Crate() {
    if (carrier && !carrier->destroyInTheNextTick) carrier->sendMessage(MESSAGE_RELEASE);
}

b2Vec2 Crate::calculateAttachedPos(const GameObject* holder) {
    const b2Fixture* support = holder->getMainBody()->GetFixtureList();
    // Half the carrier's fixture plus half the crate: 0.9 + 0.5 = 1.4 for a fixture 1.8 high and a
    // crate of 1.
    return {0.0f, (support ? fixtureBox(support).GetExtents().y : 0.0f) + LevelGrid::s_tileEdge.height / 2};
}

bool Crate::action(GameObject* actuator, ACTUATOR_BUTTON button, bool starts) {
    if (button != ACTUATOR_BUTTON_ACTION) return false;
    if (starts && !pressed && canBeUsed() && actuator->getMainBody()) grab(actuator);
    return ActionableGameObject::action(actuator, button, starts);
}

void Crate::grab(GameObject* newCarrier) {
    newCarrier->sendMessage(MESSAGE_GRAB, this);
    const b2Vec2 seat = calculateAttachedPos(newCarrier);
    attachTo(newCarrier, &seat, 0.0f);

    const b2Vec2 bottom(0.0f, -LevelGrid::s_tileEdge.height / 2);
    joint = createWeldJoint({mainBody, newCarrier->getMainBody(), bottom, seat + bottom, true});
    // Set last: while carrier is null, onAttach does nothing and receiveMessage requests no drop,
    // so the steps of the grab cannot undo it.
    carrier = newCarrier;
}

void Crate::leaveHands(float x, float y) {
    carrier->sendMessage(MESSAGE_RELEASE, x, y);
    attachTo(nullptr, nullptr, 0.0f);
}

void Crate::drop(float x, float y) {
    if (!carrier) return;
    leaveHands(x, y);
    // Applied after letting go, so that the weld does not pass the force on to the carrier. Aim
    // (1, 0) gives (40, 25) newtons, and (0, 0) still tosses the crate up with 25.
    mainBody->ApplyForceToCenter({k_throwForce * x, k_tossForce + k_throwForce * y}, true);
}

void Crate::onAttach(GameObject*) {
    if (carrier) leaveHands(0.0f, 0.0f);
}

void Crate::onDetach(GameObject* other) {
    if (other != carrier) return;
    destroyJoint(std::exchange(joint, nullptr));
    carrier.reset();
    // A request left standing would make the next carrier drop the crate at once.
    dropRequested = false;
}

void Crate::update(float dt) {
    GameObject::update(dt);
    if (!isActive() || !carrier) return;
    if (dropRequested) {
        drop(0.0f, 0.0f);
    } else if (InputManager::getInstance()->getShootInput()) {
        throwWhereAimed();
    }
}

void Crate::throwWhereAimed() {
    InputManager* input = InputManager::getInstance();
    // Aiming down counts as level, and a level aim throws the way the carrier faces. An aim of
    // (0.6, 0.8) gives 24 newtons sideways and 25 + 32 = 57 upwards.
    const float y = std::max(input->getYJoystickInput(), 0.0f);
    drop(y != 0.0f ? input->getXJoystickInput() : carrier->getFacing(), y);
    // Uses up the press, so that it does not count as a shot too.
    input->setShootInput(false);
    input->setWaitingForReleaseShoot(true);
}

void Crate::receiveMessage(int messageId, const MessageArgs& args) {
    ActionableGameObject::receiveMessage(messageId, args);
    if (!carrier) return;
    switch (messageId) {
        case MESSAGE_CLIMB:
        case MESSAGE_SWIM:
        case MESSAGE_DIE:
        case MESSAGE_HURT:
        case MESSAGE_CLIMB_STAIRS:
        case MESSAGE_CLIMB_ROPE: dropRequested = true; break;
        case MESSAGE_REPOSITIONED:
            if (args.object() == carrier) setLocalPos(calculateAttachedPos(carrier), false);
            break;
        default: break;
    }
}

bool Crate::hurt(float amount, GameObject* attacker) {
    // The crate's own blast may hit it again; the flag, already set by then, prevents a second
    // explosion.
    if (deadFlag) return false;
    const bool hit = GameObject::hurt(amount, attacker);
    if (destructible && deadFlag && explosive)
        GameObjectManager::getInstance()->getExplosionManager()->explode(getWorldPos());
    return hit;
}

void Crate::onDestroyed() {
    ActionableGameObject::onDestroyed();
    if (renderer) renderer->explode(true);
    playProfileSoundNearTarget("explosion");
}
