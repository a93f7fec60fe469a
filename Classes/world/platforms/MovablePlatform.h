#pragma once

#include "core/GameObject.h"

class Character;
namespace Components {
class TiledSpriteRenderer;
}

/// A platform that travels along its waypoints. It may let the player through from below, and crumble under him.
class MovablePlatform : public GameObject {
public:
    MovablePlatform(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void update(float dt) override;
    void onDestroyed() override;
    void testPreSolveContacts(b2Contact* contact, const b2Manifold* oldManifold) override;
    bool obstructPathfinding() const override { return true; }

private:
    bool isUnderFeetOf(const Character& player, b2Contact* contact) const;
    void startCrumbling();

    const bool oneSided;
    const bool destructOnContact;
    float halfHeight = 0.0f;
    float destroyTime = 0.0f;  // 0 until it starts to crumble
    engine::Weak<Components::TiledSpriteRenderer> renderer;
};
