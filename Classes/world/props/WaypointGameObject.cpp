/*
 * Fills a waypoint from the profile and the position, and copies each later change of the enabled
 * state into it, where holders of its pointer can see it.
 */
#include "world/props/WaypointGameObject.h"

#include "core/Profile.h"

WaypointGameObject::WaypointGameObject(const Profile* profile, const b2Vec2& position, bool serializable,
                                       b2World* world)
    : GameObject(profile, position, serializable, world) {
    cullable = false;
    waypoint.type = profile->parseWaypointType();
    waypoint.pauseDuration = profile->getDefaultAttributeForKeyAsFloat("pauseDuration");
    waypoint.position = position;
}

void WaypointGameObject::setEnable(bool value) {
    GameObject::setEnable(value);
    waypoint.enabled = value;
}
