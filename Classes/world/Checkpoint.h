#pragma once

#include "core/GameObject.h"

namespace Components {
class CheckpointRenderer;
}

/// A flag that saves the game the first time that the player touches it.
class Checkpoint : public GameObject {
public:
    Checkpoint(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void BeginContact(b2Contact* contact) override;
    void onGameSerializationFinished(int token) override;

    bool activated = false;
    Components::CheckpointRenderer* renderer;
};
