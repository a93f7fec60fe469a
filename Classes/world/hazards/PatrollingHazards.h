#pragma once

#include "core/GameObject.h"

namespace Components {
class MineRenderer;
}

/// A deadly disc that travels along its waypoints, if it has any, however far away the player is.
class PatrollingHazard : public GameObject {
public:
    bool obstructPathfinding() const override { return true; }

protected:
    PatrollingHazard(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);
};

/// Kills the first solid thing that touches it, and explodes.
class Mine : public PatrollingHazard {
public:
    Mine(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void BeginContact(b2Contact* contact) override;
    void onDestroyed() override;

private:
    engine::Weak<Components::MineRenderer> renderer;
};

/// Kills everything that touches it.
class RadialSaw : public PatrollingHazard {
public:
    RadialSaw(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void BeginContact(b2Contact* contact) override;
};
