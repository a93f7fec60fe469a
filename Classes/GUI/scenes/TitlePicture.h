#pragma once

#include "engine/scene/Sprite.h"

/// What moves behind the main menu: the bullet that brings the title, the clouds, and an endless parade of the hero
/// chasing a creature or being chased by one.
class TitlePicture : public engine::Node {
public:
    TitlePicture();

    /// The white flash of the bullet's impact, to be laid over everything.
    static engine::Node* createFlash();
    /// Runs the bullet's glint, and starts the next parade when one is due.
    void advance(float dt);

private:
    void addTitle();
    void resetNinja();

    engine::Ref<engine::Node> foreground;  // in the background picture's space, but before the clouds
    engine::Ref<engine::Material> glint;
    engine::Vec2 ninjaPosition;  // where the last parade ends
    float paradeTimer = 0.0f;    // seconds until it does
    float flickerTime = 0.0f;
};
