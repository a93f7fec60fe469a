#pragma once

#include "core/GameObject.h"

/// Keeps up a number of objects of one profile, made one at a time at random points of its area.
class Respawner : public GameObject {
public:
    Respawner(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void update(float dt) override;

    /// They go in the next tick and drop nothing.
    void destroyAllCreatedObjects();
    /// Those that still exist, oldest first.
    const ObjectSet<>& getObjectsCreated() const { return objectsCreated; }

private:
    const Profile* objectTypeToCreate;  // loaded with the level, not in the middle of play
    const float delay;
    const int maxObjects;
    const b2Vec2 halfSize;
    float lastSpawnTime = 0.0f;
    ObjectSet<> objectsCreated;
};
