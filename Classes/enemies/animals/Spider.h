#pragma once

#include "core/GameObject.h"

/// Crawls along its waypoints, on a floor, a wall or a ceiling, and hurts the player on touch.
class Spider : public GameObject {
public:
    Spider(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void BeginContact(b2Contact* contact) override;
    bool obstructPathfinding() const override { return true; }
};
