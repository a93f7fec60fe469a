/*
 * Spawns one object per delay in a box around its position while its set holds fewer than
 * maxObjects, and can mark the whole set for destruction.
 */
#include "world/props/Respawner.h"

#include <utility>

#include "core/GameObjectManager.h"
#include "core/Profile.h"
#include "engine/base/Random.h"

Respawner::Respawner(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : GameObject(profile, position, serializable, world),
      objectTypeToCreate(
          Profile::profileWithName(profile->getDefaultAttributeForKeyAsString("objectTypeToCreate") + ".plist")),
      delay(profile->getDefaultAttributeForKeyAsFloat("delay")),
      maxObjects(profile->getDefaultAttributeForKeyAsInt("maxObjects")),
      halfSize(0.5f * profile->getSize()) {
    GameObjectManager::preloadObject(profile->getDefaultAttributeForKeyAsString("objectTypeToCreate"));
}

// Without the base's update, it goes on working however far away the player is.
void Respawner::update(float) {
    if (!isActive() || time <= lastSpawnTime + delay) return;
    // The delay starts anew even when the set is full. With a delay of 5, a place that falls free
    // just after a check is filled about 5 seconds later.
    lastSpawnTime = time;
    // The comparison is by value despite the mixed signs, so a negative maxObjects allows no
    // objects instead of becoming a huge limit.
    if (std::cmp_greater_equal(objectsCreated.size(), maxObjects)) return;

    const float x = engine::random::range(-halfSize.x, halfSize.x);
    const float y = engine::random::range(-halfSize.y, halfSize.y);
    objectsCreated.insert(
        GameObjectManager::getInstance()->createObject(objectTypeToCreate, getWorldPos() + b2Vec2(x, y)));
}

void Respawner::destroyAllCreatedObjects() {
    for (GameObject* object : objectsCreated) {
        object->destroyInTheNextTick = true;
        object->noDrops = true;
    }
    objectsCreated.clear();
}
