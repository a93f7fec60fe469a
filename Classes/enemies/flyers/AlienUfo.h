#pragma once

#include "enemies/Enemy.h"

/// A saucer that flies straight on, kills the first thing it meets and explodes.
class AlienUfo : public Enemy {
public:
    AlienUfo(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void BeginContact(b2Contact* contact) override;
    void onDestroyed() override;
};
