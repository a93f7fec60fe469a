/*
 * Adds an idle and an attack animation, a laser beam, lightning, a recharge glow and dust to the
 * common boss view. Messages choose the animation and raise the dust, and public calls switch the
 * lightning and the glow. place then draws the beam on each frame that the laser is active and
 * throws the bolts as they fall due on the base class's clock.
 */
#include "views/bosses/MegaBotBossRenderer.h"

#include "core/Units.h"
#include "enemies/bosses/MegaBotBoss.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Stage.h"
#include "graphics/beams/LightningBoltNode.h"

namespace act = engine::act;
using engine::ParticleEmitter;

namespace Components {
namespace {

// Metres, from the body's centre.
const b2Vec2 k_spriteCentre{-0.75f, 0.5f};
const b2Vec2 k_coil{0.0f, 1.8f};
const b2Vec2 k_eye{-0.7f, 0.9f};
const b2Vec2 k_cannonMouth{-0.3f, -1.7f};
const b2Vec2 k_feet{0.0f, -2.0f};

constexpr float k_beamThickness = 90.0f;
constexpr engine::Color4F k_beamColor{3.0f, 1.0f, 0.25f};

constexpr float k_boltInterval = 0.2f;
constexpr float k_boltScatter = 0.5f;  // metres
constexpr float k_boltWidth = 2.0f;
constexpr float k_boltBranchDegrees = 30.0f;
// Far above k_z, so that bolts are drawn in front of the boss.
constexpr int k_boltZ = 19;

constexpr const char* k_dustFile = "particles/dust.plist";
constexpr float k_dustSeconds = 0.5f;
constexpr float k_dustSettleSeconds = 1.5f;

constexpr const char* k_rechargeFile = "particles/recharge.plist";
constexpr float k_rechargeScale = 2.0f;

// One step of the flare's flicker: it shows at this scale, then goes dark and jumps before the
// next step.
struct Flicker {
    float scale;
    float shownSeconds;
    engine::Vec2 jump;
    float hiddenSeconds;
};

// One round shows the flare for 0.42 s and hides it for 0.49 s, 0.91 s in all.
constexpr Flicker k_flickers[] = {
    {3.0f, 0.12f, {0.5f, -0.5f}, 0.11f},
    {2.0f, 0.1f, {-0.5f, 1.0f}, 0.13f},
    {4.0f, 0.1f, {-0.5f, -1.0f}, 0.15f},
    {1.0f, 0.1f, {1.0f, 0.5f}, 0.1f},
};

/// It fades rather than hides, which leaves its visibility to the view.
engine::Action* flickerForever() {
    std::vector<engine::Action*> steps;
    for (const Flicker& flicker : k_flickers) {
        // Actions of zero length act at once, and the jump comes after the fade so that the move
        // is not seen. With a content scale of 2 the table's scale is used as it stands.
        steps.insert(steps.end(), {act::scaleTo(0.0f, flicker.scale * engine::contentScale() / 2), act::fadeIn(0.0f),
                                   act::delay(flicker.shownSeconds), act::fadeOut(0.0f),
                                   act::moveBy(0.0f, flicker.jump), act::delay(flicker.hiddenSeconds)});
    }
    return act::forever(act::sequence(steps));
}

}

MegaBotBossRenderer::MegaBotBossRenderer(MegaBotBoss* boss, const Profile* profile)
    : BossRenderer(boss, profile), boss(boss) {
    ParticleEmitter::preload(k_dustFile);
    ParticleEmitter::preload(k_rechargeFile);
    LightningBoltNode::preload();
    switchTo("megaBotBossIdle");
    // Only the sprite is placed here, since place would also see to the beam and the bolts.
    sprite->setPosition(pixelsAt(k_spriteCentre));
}

void MegaBotBossRenderer::setVisible(bool visible) {
    BossRenderer::setVisible(visible);
    if (rechargeFlare) rechargeFlare->setVisible(visible);
}

void MegaBotBossRenderer::activateLightning(float seconds) {
    // The first bolt is due at the next place. One second of lightning gives about five bolts, 0.2
    // s apart, and a call while it runs replaces the end instead of adding to it.
    nextBolt = clock;
    lightningEnd = clock + seconds;
}

void MegaBotBossRenderer::setRechargeEffectActive(bool on, engine::Vec2 point) {
    // Assigning null takes the old flare out of the scene, so switching on twice does not leave
    // two. The sparks are not held by the view: switching off does not reach them, and they go
    // when they finish.
    rechargeFlare = nullptr;
    if (!on) return;
    auto* sparks = addToLevel(ParticleEmitter::create(k_rechargeFile), k_z);
    sparks->setAutoRemoveOnFinish(true);
    sparks->setPositionType(ParticleEmitter::PositionType::Grouped);
    sparks->setPosition(point);
    sparks->setScale(k_rechargeScale);

    rechargeFlare = addToLevel(engine::Sprite::createWithFrame("flare0.png"), k_z);
    rechargeFlare->setPosition(point);
    rechargeFlare->runAction(flickerForever());
}

void MegaBotBossRenderer::setRechargeLightningEffectActive(bool on) {
    setRechargeEffectActive(on, pixelsAt(k_coil));
}

void MegaBotBossRenderer::setRechargeLaserEffectActive(bool on) {
    setRechargeEffectActive(on, pixelsAt(k_cannonMouth));
}

void MegaBotBossRenderer::place() {
    placeOnBody(sprite, boss->getMainBody(), k_spriteCentre);
    sprite->setFlippedX(boss->flipped);
    if (boss->laser.isActive()) drawBeam();
    if (clock < lightningEnd && clock >= nextBolt) throwBolt();
}

void MegaBotBossRenderer::react(int message) {
    if (message == MESSAGE_CALM_DOWN) switchTo("megaBotBossIdle");
    if (message != MESSAGE_ATTACK) return;
    // During an attack already shown, switchTo changes nothing, but the dust still rises again.
    switchTo("megaBotBossAttack");
    raiseDust();
}

void MegaBotBossRenderer::drawBeam() {
    const b2Vec2 from = boss->getWorldPos() + b2Vec2(0.0f, MegaBotBoss::k_beamY);
    // The beam is level and runs towards smaller x, whichever way the boss is flipped.
    const b2Vec2 to = from - b2Vec2(MegaBotBoss::k_beamLength, 0.0f);
    boss->laser.drawLaser(from, to, k_beamThickness, k_beamColor.r, k_beamColor.g, k_beamColor.b, false);
}

void MegaBotBossRenderer::throwBolt() {
    // Counted from this frame and not from when the bolt was due, so a long frame delays the later
    // bolts and does not bunch them.
    nextBolt = clock + k_boltInterval;
    const b2Vec2 scatter{engine::random::range(-k_boltScatter, k_boltScatter),
                         engine::random::range(-k_boltScatter, k_boltScatter)};
    auto* bolt =
        addToLevel(LightningBoltNode::create(false, k_boltWidth, k_boltInterval, k_boltBranchDegrees), k_boltZ);
    bolt->init(pixelsAt(k_eye), toPixels(boss->getTargetPos() + scatter));
    bolt->runFlashAction();
}

void MegaBotBossRenderer::raiseDust() {
    auto* dust = addToLevel(ParticleEmitter::create(k_dustFile), k_z);
    dust->setPosition(pixelsAt(k_feet));
    // Dust is emitted for 0.5 s, then the last particles get 1.5 s to settle before the node
    // removes itself. The captured pointer stays valid because the action runs on the dust node
    // itself.
    dust->runAction(act::sequence({act::delay(k_dustSeconds), act::call([dust] { dust->setEmissionRate(0.0f); }),
                                   act::delay(k_dustSettleSeconds), act::removeSelf()}));
}

// The offset is added along the world's axes. Unlike in placeOnBody, it does not turn with the
// body, and it is not mirrored when the boss flips.
engine::Vec2 MegaBotBossRenderer::pixelsAt(const b2Vec2& offset) const {
    return toPixels(boss->getWorldPos() + offset);
}

}
