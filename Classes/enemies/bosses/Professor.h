#pragma once

#include "enemies/bosses/Boss.h"

/// The man behind the machines. Scripts move him and make him speak; only projectiles touch him.
class Professor : public Boss {
public:
    Professor(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    bool obstructPathfinding() const override { return true; }
    void onDestroyed() override;
};
