#pragma once

#include "core/Profile.h"
#include "physics/BodyBuilder.h"

/// A static sensor of the profile's "width" and "height" that only the player and his vehicle touch.
inline b2Body* createTriggerBox(const Profile& profile, const b2Vec2& position, b2World* world) {
    return BodyBuilder(b2_staticBody, position)
        .fixedRotation()
        .fixture(FixtureBuilder::box(profile.getSize()).sensor().filter(FILTER_INTERACTIVE))
        .build(world);
}
