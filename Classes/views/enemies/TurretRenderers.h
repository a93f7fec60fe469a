#pragma once

#include "views/SpriteRenderer.h"
#include "views/enemies/EnemyRenderer.h"

namespace Components {

/// Rises, fires and sinks, none of which cuts a hurt flash short.
class CannonRenderer : public EnemyRenderer {
public:
    CannonRenderer(GameObject* owner, const Profile* profile);

private:
    void react(int message) override;
};

/// Wobbles and spits.
class GreenBallRenderer : public SpriteRenderer {
public:
    GreenBallRenderer(GameObject* owner, const Profile* profile);

    void receiveMessage(int id, const MessageArgs& args) override;
};

}
