/*
 * Moves objects between two gates that point at each other. BeginContact only queues a traveller,
 * because Box2D forbids moving bodies during its callbacks; fixedUpdate then does the moves. Two
 * guards keep an object from bouncing straight back: a mark on the traveller, cleared when it
 * leaves the exit gate, and a delay on that gate.
 */
#include "world/portals/Teleporter.h"

#include <utility>

#include "core/GraphicsManager.h"
#include "core/Profile.h"
#include "level/MainLayerCamera.h"
#include "physics/BodyBuilder.h"

namespace {

constexpr float k_arrivalDelay = 1.0f;  // seconds

// The second column is flipped when the gate faces left, so that up stays up: at half a turn the
// axes are (-1, 0) and (0, 1).
b2Mat22 frameAt(float angle) {
    const b2Rot rotation(angle);
    return {rotation.GetXAxis(), rotation.c >= 0.0f ? rotation.GetYAxis() : -rotation.GetYAxis()};
}

}  // namespace

Teleporter::Teleporter(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : GameObject(profile, position, serializable, world), frame(frameAt(angle)) {
    const b2Vec2 size = profile->getDefaultAttributeForKeyAsFloat("scale") * profile->getSize();
    const auto gate = FixtureBuilder::box(size.x / 4, size.y / 2).sensor();
    setMainBody(BodyBuilder(b2_staticBody, position, angle).fixture(gate).build(world));
}

Teleporter::~Teleporter() {
    // The partner would otherwise keep a pointer to a deleted gate.
    if (destination) destination->destination = nullptr;
}

void Teleporter::addLinkedObject(GameObject* object) {
    auto* partner = dynamic_cast<Teleporter*>(object);
    if (partner && partner != destination && partner != this) {
        if (destination) removeLinkedObject(destination);
        destination = partner;
        // destination is set before this call, so when the partner calls back, the test above
        // fails and the recursion ends.
        partner->addLinkedObject(this);
    }
    GameObject::addLinkedObject(object);
}

void Teleporter::removeLinkedObject(GameObject* object) {
    // Cleared before the partner is told, for the same reason: its call back finds no destination.
    if (destination && object == destination) std::exchange(destination, nullptr)->removeLinkedObject(this);
    GameObject::removeLinkedObject(object);
}

GameObject* Teleporter::travellerOf(b2Contact* contact) const {
    GameObject* object = otherObject(contact);
    // Counting the main fixture alone lets an object of several fixtures enter and leave once.
    return destination && object && object->isTeleportable() && otherFixture(contact) == object->getMainFixture()
               ? object
               : nullptr;
}

void Teleporter::BeginContact(b2Contact* contact) {
    GameObject::BeginContact(contact);
    if (!isActive() || delay > 0.0f || otherFixture(contact)->IsSensor()) return;
    GameObject* traveller = travellerOf(contact);
    // What is carried travels with its carrier.
    if (traveller && !traveller->parent && traveller->getTeleporterDst() != this) pending.insert(traveller);
}

void Teleporter::EndContact(b2Contact* contact) {
    GameObject::EndContact(contact);
    GameObject* traveller = travellerOf(contact);
    if (traveller && traveller->getTeleporterDst() == this) traveller->setTeleporterDst(nullptr);
}

void Teleporter::fixedUpdate(float dt) {
    GameObject::fixedUpdate(dt);
    if (!isActive() || !destination) return;
    if (delay > 0.0f) delay -= dt;
    for (GameObject* traveller : pending) teleport(traveller);
    pending.clear();
}

void Teleporter::teleport(GameObject* object) {
    if (!destination) return;
    // Marked before the move, so that the exit's BeginContact already ignores it.
    object->setTeleporterDst(destination);
    const b2Vec2 exit = destination->getWorldPos();
    for (b2Body* body : std::vector(object->getBodies())) {
        if (body == object->getMainBody()) {
            object->setMainBodyWorldTransform(exit, body->GetAngle(), true);
        } else {
            body->SetTransform(exit, body->GetAngle());
        }
        const b2Vec2 entering = b2MulT(frame, body->GetLinearVelocity());
        // Going in against the facing becomes coming out along it: between two gates at angle 0,
        // (-5, 2) leaves as (5, 2).
        body->SetLinearVelocity(b2Mul(destination->frame, {-entering.x, entering.y}));
    }
    destination->setDelay(k_arrivalDelay);
    onTeleport(object);

    MainLayerCamera* camera = GraphicsManager::getInstance()->getCamera();
    if (camera && camera->getTarget() == object) camera->centerAtTarget();
}
