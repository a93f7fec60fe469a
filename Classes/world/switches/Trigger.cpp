/*
 * Makes a static sensor box of the profile's size, which reports contacts without blocking;
 * GameObject handles what follows from them.
 */
#include "world/switches/Trigger.h"

#include "core/Profile.h"
#include "physics/BodyBuilder.h"

Trigger::Trigger(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : GameObject(profile, position, serializable, world) {
    const auto area = FixtureBuilder::box(profile->getSize()).sensor().filter(FILTER_INTERACTIVE);
    setMainBody(BodyBuilder(b2_staticBody, position).fixture(area).build(world));
}
