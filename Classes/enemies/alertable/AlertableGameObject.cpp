/*
 * Gives alertable enemies their emoticon and passes a message on to those within range of a
 * caller.
 */
#include "enemies/alertable/AlertableGameObject.h"

#include "views/overlays/EmoticonRenderer.h"

namespace {
constexpr float k_alarmRange = 15.0f;  // metres; half the side of a square
}

AlertableGameObject::AlertableGameObject(const Profile* profile, const b2Vec2& position, bool serializable,
                                         b2World* world)
    : Enemy(profile, position, serializable, world) {
    addComponent<Components::EmoticonRenderer>(this);
}

void AlertableGameObject::raise(GameObject& caller, int messageId) {
    // The template argument picks the receivers, so a caller need not be alertable itself.
    caller.sendMessageToObjectsInRange<AlertableGameObject>(k_alarmRange, messageId);
}
