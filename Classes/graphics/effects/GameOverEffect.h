#pragma once

#include "engine/scene/RenderTexture.h"

/// The iris that closes to black around the dead player. It covers the window and is hidden until opened.
class GameOverEffect : public engine::RenderTexture {
public:
    static GameOverEffect* create() { return engine::make<GameOverEffect>(); }
    GameOverEffect();

    void open(engine::Vec2 screenPoint, float width);
    bool isOpen() const { return opened; }
    float getMaskScale() const { return mask->getScale(); }

    /// Narrows the iris by one step. The HUD calls it once a frame.
    void update(float dt) override;

private:
    engine::Ref<engine::Sprite> mask;
    bool opened = false;
};
