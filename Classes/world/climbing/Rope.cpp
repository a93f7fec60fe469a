/*
 * Builds a rope as a chain of small bodies and lets one climber at a time hang from it. Contact
 * with a knot stores that knot and offers the rope to whoever touched it; the vertical button then
 * sends him MESSAGE_CLIMB_ROPE. From there attach, climb and detach do the work, with rigid joints
 * whose lengths set his place between two knots. To get rid of a climber the rope sends him
 * MESSAGE_LEAVE_ROPE, and its own state is cleared when detach is called.
 */
#include "world/climbing/Rope.h"

#include <algorithm>
#include <cmath>

#include "core/GameObjectManager.h"
#include "core/InputManager.h"
#include "core/Profile.h"
#include "physics/BodyBuilder.h"
#include "physics/Joints.h"
#include "views/overlays/UseIndicatorRenderer.h"
#include "views/world/BodyChainRenderers.h"

namespace {
constexpr float k_knotsPerMetre = 4.0f;
constexpr float k_knotSpacing = 0.2f;  // metres
constexpr float k_knotRadius = 0.25f;
// At full input it takes about ten steps to get from one knot to the next.
constexpr float k_climbPerStep = 0.1f;  // knot spacings
}  // namespace

Rope::Rope(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : ActionableGameObject(profile, position, serializable, world) {
    const float height = profile->getSize().y;
    const auto shape = FixtureBuilder::circle(k_knotRadius).density(1.0f).filter(FILTER_INTERACTIVE);
    b2Vec2 place(position.x, position.y + height / 2 - k_knotSpacing);
    JointEnds link{GameObjectManager::getInstance()->groundBody, nullptr, place};
    // A height of 3 gives 12 knots: the first is 1.3 above the position, the last 2.2 below the
    // first.
    for (int i = 0; i < static_cast<int>(k_knotsPerMetre * height); ++i) {
        link.bodyB = BodyBuilder(b2_dynamicBody, place).fixedRotation().fixture(shape).build(world);
        addSecondaryBody(link.bodyB);
        joints.push_back(createRopeJoint(link, k_knotSpacing));
        // The knot just made becomes the upper end of the next joint; only the first joint starts
        // at the ground body.
        link = {link.bodyB, nullptr};
        place.y -= k_knotSpacing;
    }
    addComponent<Components::RopeRenderer>(this);
    addComponent<Components::UseIndicatorRenderer>(this, b2Vec2(0.0f, 1.0f));
}

Rope::~Rope() {
    shakeOffClimber();
}

bool Rope::isPartOfChain(const b2Joint* joint) const {
    return std::ranges::find(joints, joint) != joints.end();
}

void Rope::BeginContact(b2Contact* contact) {
    GameObject::BeginContact(contact);
    GameObject* other = otherObject(contact);
    // While somebody hangs here touchedKnot must stay the knot he took hold of, because
    // findNextKnot still compares it with the last one.
    if (!isActive() || climber || !other) return;
    touchedKnot = ownFixture(contact)->GetBody();
    actuatorsInRange.insert(other);
    other->sendMessage(MESSAGE_ACTUATOR_ENTERS, this, touchedKnot);
}

void Rope::EndContact(b2Contact* contact) {
    GameObject::EndContact(contact);
    GameObject* other = otherObject(contact);
    // A climber loses contact with knots as he moves along the chain, which does not mean that he
    // has left the rope.
    if (!other || other == climber) return;
    actuatorsInRange.erase(other);
    other->sendMessage(MESSAGE_ACTUATOR_LEAVES, this, climber.get());
}

bool Rope::action(GameObject* actuator, ACTUATOR_BUTTON button, bool starts) {
    if (button == ACTUATOR_BUTTON_VERTICAL && starts && touchedKnot) {
        // With the stick still held, a jump must be able to carry him clear of the rope.
        const bool jumpingOff = (pressed || grabbing) && actuator->getLinearVelocity().y > 0.0f;
        if (!jumpingOff) {
            grabbing = true;
            actuator->sendMessage(MESSAGE_CLIMB_ROPE, this, true);
        }
    }
    return ActionableGameObject::action(actuator, button, starts);
}

void Rope::update(float dt) {
    GameObject::update(dt);
    // Outlives detach while the action input is held, which is how action tells a jump off the
    // rope from a new grab.
    if (isActive() && grabbing) grabbing = InputManager::getInstance()->getActionInput();
}

void Rope::setEnable(bool value) {
    if (!value) shakeOffClimber();
    GameObject::setEnable(value);
}

void Rope::receiveMessage(int messageId, const MessageArgs& args) {
    GameObject::receiveMessage(messageId, args);
    if (messageId == MESSAGE_REPOSITIONED && args.object() == climber) shakeOffClimber();
}

void Rope::shakeOffClimber() {
    if (climber) climber->sendMessage(MESSAGE_LEAVE_ROPE, this);
}

void Rope::attach(GameObject* newClimber) {
    if (climber || !touchedKnot) return;
    climber = newClimber;
    currentKnot = std::ranges::find(getKnots(), touchedKnot) - getKnots().begin();
    offset = 0.0f;
    // detach has already destroyed the joints of the climber before, so no joint is lost by
    // clearing the grips.
    currentGrip = neighbourGrip = {};
    updateGrips();
}

void Rope::detach(GameObject* who) {
    if (!climber || who != climber) return;
    // Holding no knot destroys the joint of that grip.
    hold(currentGrip, nullptr, 0.0f);
    hold(neighbourGrip, nullptr, 0.0f);
    climber.reset();
    touchedKnot = nullptr;
    pressed = false;
}

b2Body* Rope::findPreviousKnot() const {
    return currentKnot > 0 ? getKnots()[currentKnot - 1] : nullptr;
}

// Whoever took the rope by its very end has no way down but to let go.
b2Body* Rope::findNextKnot() const {
    const bool atTheEnd = touchedKnot == getKnots().back() || currentKnot + 1 == getKnots().size();
    return atTheEnd ? nullptr : getKnots()[currentKnot + 1];
}

void Rope::climb(GameObject* who, float input) {
    if (!climber || who != climber || input == 0.0f) return;
    const bool down = input < 0.0f;
    const auto knotAhead = [&] { return down ? findNextKnot() : findPreviousKnot(); };

    if (knotAhead()) {
        offset -= k_climbPerStep * input;
        // An offset of 0.95 and a full step down make 1.05: the next knot becomes the current one
        // and 0.05 is left over.
        if (std::abs(offset) >= 1.0f) {
            currentKnot += down ? 1 : -1;
            offset -= std::copysign(1.0f, offset);
        }
    }
    // Asked again because the current knot may have just changed. With no knot ahead he is held
    // right at the current one.
    if (!knotAhead()) offset = 0.0f;
    updateGrips();
    // Has to follow updateGrips, which needs a climber: he may answer the message by calling
    // detach.
    if (down && !knotAhead()) shakeOffClimber();
}

// The two lengths add up to one knot spacing. At offset 0.25 he hangs 0.05 metres from the current
// knot and 0.15 from the next; at 0 the neighbour is let go.
void Rope::updateGrips() {
    b2Body* neighbour = offset < 0.0f ? findPreviousKnot() : offset > 0.0f ? findNextKnot() : nullptr;
    hold(neighbourGrip, neighbour, 1.0f - std::abs(offset));
    hold(currentGrip, getKnots()[currentKnot], std::abs(offset));
}

// For the same knot the joint is kept and only gets a new length, so moving between two knots does
// not rebuild it at every step.
void Rope::hold(Grip& grip, b2Body* knot, float knotSpacings) {
    const float length = knotSpacings * k_knotSpacing;
    if (knot == grip.knot) {
        if (knot) setRigidLength(grip.joint, length);
        return;
    }
    if (grip.joint) destroyJoint(grip.joint);
    grip = {knot ? createRigidJoint({climber->getMainBody(), knot}, length) : nullptr, knot};
}
