#pragma once

#include "enemies/Enemy.h"

/// Base of the enemies that hear alarms: those of cameras, of each other and of explosions.
class AlertableGameObject : public Enemy {
public:
    AlertableGameObject(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    /// Sends the message to every alertable enemy around the caller.
    static void raise(GameObject& caller, int messageId);
};
