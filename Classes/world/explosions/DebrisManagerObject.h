#pragma once

#include "core/GameObject.h"

namespace Components {
class DebrisRenderer;
}

/// Owns the pieces that blasts have cut off: the newest twenty, for as long as the player is near them.
class DebrisManagerObject : public GameObject {
public:
    DebrisManagerObject(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    /// Adopts a piece and gives it the look of the body that it was cut from.
    void addDebris(b2Body* piece, b2Body* source);
    /// False when there is no piece but the one to spare.
    bool destroyOldestDebris(const b2Body* except);
    Components::DebrisRenderer* getRenderer(const b2Body* body) const;

    void removeBody(b2Body* body, bool destroy) override;
    void update(float dt) override;
    bool obstructPathfinding() const override { return true; }
};
