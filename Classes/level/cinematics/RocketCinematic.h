/*
 * Plays a single scene and moves its stars in update, which works through the list that the scene
 * filled, one entry for each star.
 */
#pragma once

#include "level/cinematics/Cinematic.h"

/// A rocket among streaking stars.
class RocketCinematic : public Cinematic {
public:
    static RocketCinematic* create() { return engine::make<RocketCinematic>(); }
    RocketCinematic();
    static const Contents& contents();

    void update(float dt) override;

private:
    struct Star {
        engine::Ref<engine::Sprite> sprite;
        float speed;  ///< points a second
    };

    void createSpaceScene();
    void addStar();
    void addRocket();

    std::vector<Star> stars;
};
