#pragma once

#include "core/GameObject.h"

/// A plant that bends when something brushes through it.
class Plant : public GameObject {
public:
    Plant(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void BeginContact(b2Contact* contact) override;
};
