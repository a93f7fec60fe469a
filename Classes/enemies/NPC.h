#pragma once

#include "core/GameObject.h"

namespace Components {
class SpriteRenderer;
}

/// A harmless character with a portrait and a speech bubble. All that it does comes from its script.
class NPC : public GameObject {
public:
    NPC(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    Components::SpriteRenderer* renderer;
};
