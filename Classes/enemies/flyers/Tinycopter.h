#pragma once

#include "enemies/flyers/Chaser.h"

/// A flying bomb that follows the player anywhere and blows up on touching him.
class Tinycopter : public Chaser {
public:
    using Chaser::Chaser;

    void update(float dt) override;
    void BeginContact(b2Contact* contact) override;
    void onDestroyed() override;
};
