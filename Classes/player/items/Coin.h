#pragma once

#include "player/items/Item.h"

namespace Components {
class CoinRenderer;
}

/// A coin that zooms away with a chime when it is collected.
class Coin : public Item {
public:
    Coin(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void update(float dt) override;

private:
    void onItemCollected() override;

    Components::CoinRenderer* renderer;
    std::string coinSound;
    float removeDelay = 0.0f;
    bool picked = false;
};
