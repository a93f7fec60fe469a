/*
 * Bounds its light with a square around the world position, built from size, so turning the object
 * leaves the bounds unchanged.
 */
#pragma once

#include "world/lights/LightGameObject.h"

/// A light that shines all around.
class PointLightGameObject : public LightGameObject {
public:
    using LightGameObject::LightGameObject;

    b2AABB getAABB() const override { return squareAround(getWorldPos(), size); }
    void renderLight(GLESRenderer* renderer) override;
    bool checkVisibility(const engine::Mat4& matrix) const override;
};
