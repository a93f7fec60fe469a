/*
 * Shapes a cone of light from a position, an angle, a reach and an opening angle that the profile
 * gives in degrees. Bounds and drawing take their far points from getWorldPoint, while the hit
 * test compares directions and ignores distance.
 */
#include "world/lights/SpotLightGameObject.h"

#include "core/Profile.h"
#include "core/Units.h"

SpotLightGameObject::SpotLightGameObject(const Profile* profile, const b2Vec2& position, bool isSerializable,
                                         b2World* inWorld)
    : LightGameObject(profile, position, isSerializable, inWorld),
      fov(toRadians(profile->getDefaultAttributeForKeyAsFloat("fov"))) {}

b2Vec2 SpotLightGameObject::getWorldPoint(float angleOffset) const {
    return getWorldPos() + size * b2Rot(getWorldAngle() + angleOffset).GetXAxis();
}

b2AABB SpotLightGameObject::getAABB() const {
    if (fov >= 2.0f * b2_pi) return squareAround(getWorldPos(), size);
    b2AABB box{getWorldPos(), getWorldPos()};
    // From a half turn upwards the edge rays lean backwards, so the points at right angles to the
    // axis mark the width instead.
    const float side = fov >= b2_pi ? b2_pi / 2.0f : 0.0f;
    for (const float offset : {0.0f, side, -side, fov / 2.0f, -fov / 2.0f}) {
        const b2Vec2 point = getWorldPoint(offset);
        box.Combine({point, point});
    }
    return box;
}

void SpotLightGameObject::renderLight(GLESRenderer* renderer) {
    const b2Vec2 lamp = getWorldPos();
    const b2Vec2 tip = getWorldPoint(0.0f);
    const b2Vec2 spread = std::sin(fov / 2.0f) * (tip - lamp).Skew();
    renderQuad(renderer, {tip + spread, lamp + spread, lamp - spread, tip - spread});
}

bool SpotLightGameObject::shinesToward(const b2Vec2& point) const {
    // In the light's own frame the axis is angle 0, so the result needs no wrapping: with fov at
    // 90 degrees, 40 to either side passes and 50 fails.
    const b2Vec2 seen = b2MulT(b2Rot(getWorldAngle()), point - getWorldPos());
    return std::abs(std::atan2(seen.y, seen.x)) <= fov / 2.0f;
}
