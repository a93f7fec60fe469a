/*
 * Animates pickups: an ammo box blinks once it nears its end, a coin grows and fades on request,
 * and a power-up pops in as soon as it is built. The coin and the power-up leave the timing to
 * sprite actions, while the box compares its item's clock with its lifetime in each update.
 */
#include "views/items/PickupRenderers.h"

#include "engine/actions/Actions.h"
#include "player/items/Item.h"

namespace act = engine::act;

namespace {
constexpr float k_blinkingShare = 0.25f;
constexpr float k_blinksPerSecond = 2.0f;
constexpr float k_coinZoomScale = 500.0f;
}

namespace Components {

AmmoItemRenderer::AmmoItemRenderer(Item* box, const Profile* profile) : SpriteRenderer(box, profile, 1), item(box) {
    flickering(true);
}

void AmmoItemRenderer::update(float dt) {
    SpriteRenderer::update(dt);
    const float blinkSeconds = k_blinkingShare * item->getLifeTime();
    // A lifetime of 20 seconds gives blinkSeconds 5, so at 15 seconds the box starts 10 blinks,
    // once. A lifetime of zero or less never blinks.
    if (blinkStarted || blinkSeconds <= 0.0f || item->time < item->getLifeTime() - blinkSeconds) return;
    blink(blinkSeconds, static_cast<int>(k_blinksPerSecond * blinkSeconds));
    blinkStarted = true;
}

CoinRenderer::CoinRenderer(GameObject* owner, const Profile* profile) : ExploitableRenderComponent(owner, profile, 0) {
    setAnimation("coinSpin", true);
}

void CoinRenderer::startZoomEffect() {
    // Slowly at first, like anything that comes nearer: it has all but faded by the time it covers the screen.
    engine::Action* approach = act::easeExponentialIn(act::scaleTo(k_zoomSeconds, k_coinZoomScale));
    sprite->runAction(act::parallel({approach, act::fadeOut(k_zoomSeconds)}));
}

RandomPowerUpRenderer::RandomPowerUpRenderer(GameObject* owner, const Profile* profile)
    : ExploitableRenderComponent(owner, profile, 0) {
    setAnimation("powerUpSpin", true);
    // Read before the sprite shrinks to nothing, as the bounce is a multiple of it: a scale of 2
    // goes through 4, 1 and 3 back to 2 in 0.75 seconds.
    const float scale = sprite->getScale();
    sprite->setScale(0.0f);
    sprite->runAction(act::sequence({act::scaleTo(0.14f, 2.0f * scale), act::scaleTo(0.16f, 0.5f * scale),
                                     act::scaleTo(0.2f, 1.5f * scale), act::scaleTo(0.25f, scale)}));
}

}
