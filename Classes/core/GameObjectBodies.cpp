// The physical side of a game object: its bodies, its transform, its parent and its contacts.

#include "core/GameObject.h"
#include "core/GameObjectManager.h"
#include "physics/BodyQueue.h"
#include "physics/PhysicsFunctions.h"

// The position is kept relative to the parent: with an unturned parent at (10, 0), a body at (12,
// 3) gives localPos (2, 3). The body must not be null.
void GameObject::setMainBody(b2Body* body) {
    mainBody = body;
    addSecondaryBody(body);
    localPos = b2MulT(parentTransform(), body->GetPosition());
}

void GameObject::addSecondaryBody(b2Body* body) {
    // The owner is set even for a body already listed, but the list takes no duplicate, so
    // setMainBody may name a body added earlier.
    setOwner(body, this);
    if (std::ranges::count(bodies, body) == 0) bodies.push_back(body);
}

void GameObject::removeBody(b2Body* body, bool destroy) {
    // A body that is not in the list is left alone, so a second call for the same body does
    // nothing.
    if (std::erase(bodies, body) == 0) return;
    if (body == mainBody) mainBody = nullptr;
    // The false stops destroyBody from calling back here, as the list has already lost the body.
    if (destroy) GameObjectManager::getInstance()->destroyBody(body, false);
}

void GameObject::enablePhysics(bool on) {
    // Switching a body off ends its contacts, whose handlers may change the list.
    const BodyQueue::Batch batch;
    for (b2Body* body : std::vector(bodies)) BodyQueue::setEnabled(body, on);
}

// Box2D puts each new fixture at the head of the list, so the oldest is at its tail. Null without
// a body or fixtures.
b2Fixture* GameObject::getMainFixture() const {
    b2Fixture* fixture = mainBody ? mainBody->GetFixtureList() : nullptr;
    while (fixture && fixture->GetNext()) fixture = fixture->GetNext();
    return fixture;
}

void GameObject::whenWorldUnlocked(std::function<void()> change) {
    BodyQueue::run([self = engine::Weak<GameObject>(this), change = std::move(change)] {
        if (self) change();
    });
}

b2Transform GameObject::parentTransform() const {
    // The identity leaves values unchanged in b2Mul and b2MulT, so callers need no case for a
    // missing parent.
    if (!parent) return {b2Vec2_zero, b2Rot(0.0f)};
    const b2Body* body = parent->getMainBody();
    return body ? body->GetTransform() : b2Transform(parent->getWorldPos(), b2Rot(parent->getWorldAngle()));
}

float GameObject::parentAngle() const {
    return parent ? parent->getWorldAngle() : 0.0f;
}

// While there is a body it alone decides, and localPos may lag behind it until syncWithBody.
b2Vec2 GameObject::getWorldPos() const {
    if (mainBody) return mainBody->GetPosition();
    return parent ? b2Mul(parentTransform(), localPos) : localPos;
}

float GameObject::getWorldAngle() const {
    return mainBody ? mainBody->GetAngle() : parentAngle() + angle;
}

void GameObject::setLocalPos(const b2Vec2& position, bool notify) {
    // The pending copy is written too, because syncWithBody may overwrite localPos before a
    // postponed move is applied.
    localPos = pendingPos = position;
    if (deferTransform(notify)) return;
    if (mainBody) placeMainBody(b2Mul(parentTransform(), localPos), mainBody->GetAngle());
    if (notify) sendMessage(MESSAGE_REPOSITIONED, this);
}

void GameObject::setLocalAngle(float radians) {
    angle = pendingAngle = radians;
    // Without a body there is nothing to postpone: getWorldAngle reads the new angle at once.
    if (!mainBody || deferTransform(false)) return;
    placeMainBody(getWorldPos(), parentAngle() + angle);
}

void GameObject::setMainBodyWorldTransform(const b2Vec2& position, float radians, bool notify) {
    // Storing the move relative to the parent lets a postponed one follow it: (6, 1) under a
    // parent at (4, 0) is kept as (2, 1), and lands at (7, 1) if the parent has reached (5, 0) by
    // then.
    localPos = pendingPos = b2MulT(parentTransform(), position);
    angle = pendingAngle = radians - parentAngle();
    if (deferTransform(notify)) return;
    if (mainBody) placeMainBody(position, radians);
    if (notify) sendMessage(MESSAGE_REPOSITIONED, this);
}

void GameObject::placeMainBody(const b2Vec2& position, float radians) {
    mainBody->SetTransform(position, radians);
}

bool GameObject::deferTransform(bool notify) {
    if (!BodyQueue::isHeld()) return false;
    // A request that is waiting already keeps the half that this one leaves alone.
    if (!transformPending) {
        // The caller has already written its new half into localPos or angle, so these copies hold
        // the new half and the present other one.
        pendingPos = localPos;
        pendingAngle = angle;
    }
    transformPending = true;
    notifyPending = notify;
    return true;
}

void GameObject::applyPendingTransform() {
    // The flag is cleared before the message goes out, so a move that a handler postpones is not
    // lost.
    if (!std::exchange(transformPending, false)) return;
    localPos = pendingPos;
    angle = pendingAngle;
    if (mainBody) placeMainBody(b2Mul(parentTransform(), localPos), parentAngle() + angle);
    if (std::exchange(notifyPending, false)) sendMessage(MESSAGE_REPOSITIONED, this, true);
}

// Needs a main body. A kinematic child is driven by its parent; in the other cases the body leads
// and the local values are read back from it.
void GameObject::syncWithBody() {
    if (!parent) {
        localPos = mainBody->GetPosition();
        angle = mainBody->GetAngle();
    } else if (mainBody->GetType() == b2_kinematicBody) {
        placeMainBody(b2Mul(parentTransform(), localPos), parentAngle() + angle);
    } else {
        localPos = b2MulT(parentTransform(), mainBody->GetPosition());
        angle = mainBody->GetAngle() - parentAngle();
    }
    linearVelocity = mainBody->GetLinearVelocity();
    angularVelocity = mainBody->GetAngularVelocity();
}

b2Vec2 GameObject::getLinearVelocity() const {
    return mainBody ? mainBody->GetLinearVelocity() : linearVelocity;
}

float GameObject::getAngularVelocity() const {
    return mainBody ? mainBody->GetAngularVelocity() : angularVelocity;
}

void GameObject::setLinearVelocity(const b2Vec2& velocity) {
    if (!mainBody) {
        linearVelocity = velocity;
    } else if (mainBody->GetType() == b2_dynamicBody) {
        // Impulses act only on dynamic bodies, so other types have their velocity set directly.
        applyImpulseToReachVelocity(mainBody, velocity);
    } else {
        mainBody->SetLinearVelocity(velocity);
    }
}

void GameObject::setAngularVelocity(float velocity) {
    if (!mainBody) {
        angularVelocity = velocity;
    } else if (mainBody->GetType() == b2_dynamicBody) {
        applyAngularImpulseToReachAngularVelocity(mainBody, velocity);
    } else {
        mainBody->SetAngularVelocity(velocity);
    }
}

void GameObject::addLinearVelocity(const b2Vec2& velocity) {
    // The qualified calls bypass overrides in subclasses.
    GameObject::setLinearVelocity(GameObject::getLinearVelocity() + velocity);
}

void GameObject::addAngularVelocity(float velocity) {
    GameObject::setAngularVelocity(GameObject::getAngularVelocity() + velocity);
}

void GameObject::attachTo(GameObject* newParent, const b2Vec2* position, float radians) {
    if (!newParent) return leaveParent();
    // Refuses itself and its own descendants, which would close the parent chain into a loop and
    // make isPartOf recurse without end.
    if (newParent->isPartOf(this)) return;

    // Copied before leaveParent, which rewrites localPos. With a null position, an object at (3,
    // 2) attached to one at (10, 0) ends up at (13, 2).
    const b2Vec2 offset = position ? *position : b2Mul(parentTransform(), localPos);
    leaveParent();
    parent = newParent;
    parent->children.insert(this);
    setLocalPos(offset, true);
    setLocalAngle(radians);
    newParent->onAttach(this);
    onAttach(newParent);
}

void GameObject::leaveParent() {
    if (!parent) return;
    GameObject* oldParent = parent;
    // Pending and local values become world values while the parent is still set; after that the
    // offset could not be resolved.
    pendingPos = b2Mul(parentTransform(), pendingPos);
    pendingAngle += parentAngle();
    localPos = getWorldPos();
    angle = getWorldAngle();
    parent = nullptr;
    oldParent->children.erase(this);
    oldParent->onDetach(this);
    onDetach(oldParent);
}

bool GameObject::isPartOf(const GameObject* other) const {
    return this == other || (parent && parent->isPartOf(other));
}

b2Fixture* GameObject::ownFixture(b2Contact* contact) const {
    // Expects a contact of this object: if fixture A is not its own, B is taken unchecked.
    return ownerOf(contact->GetFixtureA()) == this ? contact->GetFixtureA() : contact->GetFixtureB();
}

b2Fixture* GameObject::otherFixture(b2Contact* contact) const {
    return fixtureTouching(contact, ownFixture(contact));
}

GameObject* GameObject::touchesEnemyTarget(b2Contact* contact) const {
    GameObject* other = otherObject(contact);
    return other == getEnemyTarget() ? other : nullptr;
}

b2Vec2 GameObject::contactNormal(b2Contact* contact) const {
    // Sensor contacts have no manifold points, so they give the zero vector.
    if (contact->GetManifold()->pointCount == 0) return b2Vec2_zero;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    // Box2D's normal points from A to B, so it is turned round when this object is A.
    return ownFixture(contact) == contact->GetFixtureA() ? -manifold.normal : manifold.normal;
}
