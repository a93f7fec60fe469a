#pragma once

#include "core/Profile.h"
#include "physics/BodyBuilder.h"

/// A static sensor of the profile's "width" and "height" that only the player and his vehicle touch.
inline b2Body* createTriggerBox(const Profile& profile, const b2Vec2& position, b2World* world) {
    const float halfWidth = profile.getDefaultAttributeForKeyAsFloat("width") / 2.0f;
    const float halfHeight = profile.getDefaultAttributeForKeyAsFloat("height") / 2.0f;
    return BodyBuilder(b2_staticBody, position)
        .fixedRotation()
        .fixture(FixtureBuilder::box(halfWidth, halfHeight).sensor().filter(FILTER_INTERACTIVE))
        .build(world);
}
