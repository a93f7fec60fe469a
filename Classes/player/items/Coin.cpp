/*
 * Keeps a collected coin alive until its zoom effect has run, then removes it.
 */
#include "player/items/Coin.h"

#include "core/Sound.h"
#include "views/items/PickupRenderers.h"

Coin::Coin(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : Item(profile, position, serializable, world), coinSound(getSound("coinSound")) {
    createSensorBody(*profile);
    renderer = addComponent<Components::CoinRenderer>(this, profile);
}

// Does not call the base method, which would mark a coin that is not equipable for removal at once
// and cut the zoom short.
void Coin::onItemCollected() {
    picked = true;
    renderer->startZoomEffect();
    removeDelay = Components::CoinRenderer::k_zoomSeconds;
    playSound(coinSound);
}

void Coin::update(float dt) {
    Item::update(dt);
    if (!isActive() || !picked) return;
    removeDelay -= dt;
    if (removeDelay <= 0.0f) destroyInTheNextTick = true;
}
