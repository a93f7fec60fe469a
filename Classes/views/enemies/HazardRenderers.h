#pragma once

#include "views/enemies/EnemyRenderer.h"

namespace Components {

/// Swells, falls, and leaves a splash where it lands.
class GreenDropRenderer : public EnemyRenderer {
public:
    GreenDropRenderer(GameObject* owner, const Profile* profile);

private:
    void react(int message) override;
};

/// Turns over at the top of the leap, so that the flames always trail.
class FireBallRenderer : public EnemyRenderer {
public:
    FireBallRenderer(GameObject* owner, const Profile* profile);

    void update(float dt) override;
};

}
