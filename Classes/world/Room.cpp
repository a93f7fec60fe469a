/*
 * Reads a room's settings from its profile and covers the room's area with one static sensor. The
 * player's contacts with that sensor drive the rest: each start or end of contact goes to the room
 * manager first and then to the listeners of s_onPlayerVisits, who can thus ask the manager about
 * the new situation.
 */
#include "world/Room.h"

#include "GUI/menus/MinimapNode.h"
#include "core/GameObjectManager.h"
#include "core/Profile.h"
#include "graphics/lighting/Box2dShadowEngine.h"
#include "level/RoomManager.h"
#include "physics/BodyBuilder.h"

namespace {

// Only the target's main fixture counts, so contacts of his other fixtures neither add nor remove
// a visit. Without a target the answer is false.
bool concernsPlayer(b2Contact* contact) {
    const GameObject* target = getEnemyTarget();
    return target && fixtureTouching(contact, target->getMainFixture());
}

}

Room::Room(const Profile* profile, const b2Vec2& position, bool isSerializable, b2World* inWorld)
    : GameObject(profile, position, isSerializable, inWorld),
      ambient(Box2dShadowEngine::getInstance()->ambientColor),
      weather(Profile::parseWeather(profile->getDefaultAttributeForKeyAsString("weather"))),
      music(profile->getDefaultAttributeForKeyAsString("music")),
      zoom(profile->getDefaultAttributeForKeyAsFloat("zoom")),
      backgroundNameFront(profile->getDefaultAttributeForKeyAsString("backgroundImageFront")),
      backgroundNameBack(profile->getDefaultAttributeForKeyAsString("backgroundImageBack")),
      iconMapName(profile->getDefaultAttributeForKeyAsString("iconMapName")),
      size{profile->getDefaultAttributeForKeyAsFloat("width"), profile->getDefaultAttributeForKeyAsFloat("height")} {
    cullable = false;
    Bind("attrib_visited", &visited);

    std::vector<float> color;
    Profile::parseVector(profile->getDefaultAttributeForKeyAsString("color"), color);
    // Fewer than three numbers leave the ambient light that was copied from the shadow engine; a
    // fourth is ignored.
    if (color.size() >= 3) setAmbient(color[0], color[1], color[2]);
    // The pause menu's map shows it; opening the menu should not wait for the disk or the driver.
    if (!iconMapName.empty()) MinimapNode::preload(iconMapName);

    // The box takes half extents: a width of 20 reaches 10 metres to either side of the position.
    setMainBody(BodyBuilder(b2_staticBody, position)
                    .fixedRotation()
                    .fixture(FixtureBuilder::box(size.width / 2.0f, size.height / 2.0f)
                                 .sensor()
                                 .filter(CATEGORY_INTERACTIVE, MASK_ALL))
                    .build(world));
    // Comes last, so that listeners get a room that already has its body.
    s_onRoomCreated.notify(this);
}

Room::~Room() {
    s_onRoomDestroyed.notify(this);
}

void Room::BeginContact(b2Contact* contact) {
    GameObject::BeginContact(contact);
    if (!concernsPlayer(contact)) return;
    RoomManager::getInstance()->addVisitedRoom(this);
    // EndContact leaves this set, so it tells whether he has ever been here, not whether he is
    // here now.
    visited = true;
    s_onPlayerVisits.notify(this);
}

void Room::EndContact(b2Contact* contact) {
    GameObject::EndContact(contact);
    if (!concernsPlayer(contact)) return;
    RoomManager::getInstance()->removeVisitedRoom(this);
    s_onPlayerVisits.notify(this);
}
