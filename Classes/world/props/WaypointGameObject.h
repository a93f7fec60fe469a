#pragma once

#include "ai/steering/Waypoint.h"
#include "core/GameObject.h"

/// A point of a route, placed in the map. Whoever follows the route waits while it is switched off.
class WaypointGameObject : public GameObject {
public:
    WaypointGameObject(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    Waypoint* getWaypoint() { return &waypoint; }

    void setEnable(bool value) override;
    void turnOn(bool on) override { setEnable(on); }

private:
    Waypoint waypoint;
};
