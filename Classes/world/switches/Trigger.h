#pragma once

#include "core/GameObject.h"

/// An invisible box whose scripts hear the player come and go.
class Trigger : public GameObject {
public:
    Trigger(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);
};
