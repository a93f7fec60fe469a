#pragma once

#include "core/GameObject.h"

namespace Components {
class SpriteRenderer;
}

/// Launches the player, when he is on foot, the way it faces.
class Trampoline : public GameObject {
public:
    Trampoline(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void BeginContact(b2Contact* contact) override;

private:
    Components::SpriteRenderer* renderer = nullptr;
};
