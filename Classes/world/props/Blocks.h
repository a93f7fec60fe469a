#pragma once

#include "core/GameObject.h"

namespace Components {
class SpriteRenderer;
}

/// A tile of wall that shatters when it has been shot enough.
class DestructibleBrick : public GameObject {
public:
    DestructibleBrick(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void onDestroyed() override;

private:
    engine::Weak<Components::SpriteRenderer> renderer;
};

/// A stone too heavy to push, which explosions cut into pieces.
class StoneBlock : public GameObject {
public:
    StoneBlock(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    bool obstructPathfinding() const override { return true; }
};
