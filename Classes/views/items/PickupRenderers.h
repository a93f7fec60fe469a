#pragma once

#include "views/SpriteRenderer.h"

class Item;

namespace Components {

/// A glinting box that blinks through the last quarter of its life.
class AmmoItemRenderer : public SpriteRenderer {
public:
    AmmoItemRenderer(Item* box, const Profile* profile);

    void update(float dt) override;

private:
    const Item* item;
    bool blinkStarted = false;
};

/// A spinning coin.
class CoinRenderer : public ExploitableRenderComponent {
public:
    static constexpr float k_zoomSeconds = 0.5f;

    CoinRenderer(GameObject* owner, const Profile* profile);

    /// The coin rushes at the viewer and vanishes.
    void startZoomEffect();
};

/// A spinning power-up that bounces into view.
class RandomPowerUpRenderer : public ExploitableRenderComponent {
public:
    RandomPowerUpRenderer(GameObject* owner, const Profile* profile);
};

}
