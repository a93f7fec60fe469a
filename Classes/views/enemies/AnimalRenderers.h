#pragma once

#include "views/enemies/EnemyRenderer.h"

namespace Components {

/// Roosts and flies.
class BatRenderer : public EnemyRenderer {
public:
    BatRenderer(GameObject* owner, const Profile* profile);
};

/// Perches and flies, beak first.
class BirdRenderer : public EnemyRenderer {
public:
    BirdRenderer(GameObject* owner, const Profile* profile);

    void update(float dt) override;
};

/// Crawls. The spider's angle turns it clockwise: at 90 degrees its feet are on a wall to its left.
class SpiderRenderer : public EnemyRenderer {
public:
    SpiderRenderer(GameObject* owner, const Profile* profile);

    void update(float dt) override;
};

}
