#pragma once

#include "enemies/jumpers/JumperEnemy.h"

/// A jumper that doubles in size with each level and, above level 1, splits in two when destroyed.
class Slime : public JumperEnemy {
public:
    Slime(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void onDestroyed() override;

private:
    void split();
};
