#pragma once

#include "world/lights/LightGameObject.h"

/// A cone of light along the object's angle.
class SpotLightGameObject : public LightGameObject {
public:
    SpotLightGameObject(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    b2AABB getAABB() const override;
    void renderLight(GLESRenderer* renderer) override;
    bool checkVisibility(const engine::Mat4&) const override { return true; }
    bool shinesToward(const b2Vec2& point) const override;
    /// The end of the ray that leaves at that angle from the cone's axis.
    b2Vec2 getWorldPoint(float angleOffset) const;

    float fov;  // radians from edge to edge
};
