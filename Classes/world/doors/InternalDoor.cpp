/*
 * Moves a door by changing closedFraction at each fixed step and building its fixtures anew from
 * it. A closed door is one panel; any other has a panel at each end and a gap between them. Once
 * it is open its body is disabled, and closing enables the body again before the panels grow.
 */
#include "world/doors/InternalDoor.h"

#include "core/Profile.h"
#include "physics/BodyBuilder.h"
#include "physics/BodyQueue.h"
#include "views/world/DoorRenderer.h"

namespace {

constexpr float k_openFraction = 0.1f;
constexpr float k_closedFraction = 1.0f;

}

InternalDoor::InternalDoor(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : Door(profile, position, serializable, world),
      halfWidth(profile->getDefaultAttributeForKeyAsFloat("width") / 2.0f),
      halfHeight(profile->getDefaultAttributeForKeyAsFloat("height") / 2.0f),
      closedFraction(stateMachine->root.isClosed() ? k_closedFraction : k_openFraction) {
    // The body is turned by the door's angle, so for a door on its side the two are swapped to
    // keep the profile's width horizontal.
    if (!isUpright(angle)) std::swap(halfWidth, halfHeight);
    createBody(position);
    addComponent<Components::InternalDoorRenderer>(this, profile);
}

void InternalDoor::opening(float dt) {
    if (closedFraction > k_openFraction) {
        // Going from 1 to 0.1 takes 0.9 seconds, whatever the size of the door; createFixtures
        // clamps the last step.
        closedFraction -= dt;
        createFixtures();
    } else if (mainBody->IsEnabled()) {
        BodyQueue::setEnabled(mainBody, false);
    }
}

void InternalDoor::closing(float dt) {
    if (closedFraction >= k_closedFraction) return;
    if (!mainBody->IsEnabled()) BodyQueue::setEnabled(mainBody, true);
    closedFraction += dt;
    createFixtures();
    wakeOverlapping(mainBody);
}

void InternalDoor::createBody(const b2Vec2& position) {
    setMainBody(BodyBuilder(b2_staticBody, position, getWorldAngle()).fixedRotation().build(world));
    createFixtures();
}

void InternalDoor::createFixtures() {
    closedFraction = std::clamp(closedFraction, k_openFraction, k_closedFraction);
    for (b2Fixture** fixture : {&topFixture, &bottomFixture}) {
        // The exchange clears the field at once, so no pointer to a discarded fixture remains.
        if (*fixture) BodyQueue::destroyFixture(std::exchange(*fixture, nullptr));
    }
    if (closedFraction >= k_closedFraction) {
        topFixture = addPanel(halfHeight, 0.0f);
        return;
    }
    // A halfHeight of 2 at fraction 0.5 gives panels from 1 to 2 and from -2 to -1, which fill
    // half of the 4.
    const float halfLength = closedFraction * halfHeight / 2.0f;
    topFixture = addPanel(halfLength, halfHeight - halfLength);
    bottomFixture = addPanel(halfLength, halfLength - halfHeight);
}

b2Fixture* InternalDoor::addPanel(float halfLength, float centre) {
    return FixtureBuilder::box(halfWidth, halfLength, {0.0f, centre}).filter(FILTER_TERRAIN).addTo(mainBody);
}
