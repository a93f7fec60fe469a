/*
 * While the component is active, each fixed update derives the sweep angle from the owner's clock.
 * It casts nothing, so a caller has to run a line-of-sight test before it asks what is seen. The
 * shorter overloads work out a start and a direction for the full one, which leaves its result in
 * the public fields for sees and debugDraw until the next cast.
 */
#include "core/ViewComponent.h"

#include "core/GameObject.h"
#include "graphics/GLESRenderer.h"
#include "physics/PhysicsFunctions.h"

namespace Components {
namespace {

const b2Color4f k_debugColor{0.25f, 1.0f, 0.25f, 1.0f};

}

ViewComponent::ViewComponent(GameObject* owner, b2World* world, float viewDistance, float frequency, float amplitude,
                             int categoryMask, b2Body* body)
    : Component(owner),
      viewDistance(viewDistance),
      amplitude(amplitude),
      world(world),
      body(body ? body : owner->getMainBody()),
      angularFrequency(frequency * 2 * b2_pi),
      categoryMask(categoryMask) {}

void ViewComponent::fixedUpdate(float) {
    // With amplitude 0.5 and frequency 2, the angle swings between -0.5 and 0.5 radians, twice a
    // second.
    if (isActive()) angle = amplitude * std::sin(owner->time * angularFrequency);
}

void ViewComponent::debugDraw(GLESRenderer* renderer) {
    renderer->DrawSegmentEfficient(rayStart, rayEnd, k_debugColor);
}

void ViewComponent::lineOfSightTest() {
    castSwept(owner->getFacing(), viewDistance);
}

void ViewComponent::lineOfSightTest(float length) {
    castSwept(1.0f, length);
}

void ViewComponent::lineOfSightTest(const b2Vec2& from, const b2Vec2& direction, float length) {
    rayStart = from;
    // The length is in metres only if the direction is a unit vector; nothing here normalises it.
    rayEnd = from + length * direction;
    const auto closest =
        rayCastClosest(world, rayStart, rayEnd, [this](b2Fixture* fixture) { return canSee(fixture); });
    hit = closest.has_value();
    if (!hit) return;
    rayEnd = closest->point;
    hitObject = ownerOf(closest->fixture);
    if (hitObject) hitObjectPos = hitObject->getWorldPos();
}

bool ViewComponent::sees(const GameObject* object) const {
    // The hit flag has to be checked as well, since a miss leaves the previous object in
    // hitObject.
    return hit && object && hitObject == object;
}

// A solid fixture without an owner blocks the ray. An undetectable object never does, even if it
// casts shadows.
bool ViewComponent::canSee(const b2Fixture* fixture) const {
    if (fixture->IsSensor()) return false;
    const GameObject* object = ownerOf(fixture);
    if (!object) return true;
    return object->isDetectable() && (object->castShadows || (fixture->GetFilterData().categoryBits & categoryMask));
}

void ViewComponent::castSwept(float facing, float length) {
    // A negative facing reverses the whole vector, not just x: on an unrotated body, an angle of
    // 0.2 points right and up, or left and down.
    lineOfSightTest(body->GetPosition(), facing * directionOf(body->GetAngle() + angle), length);
}

}
