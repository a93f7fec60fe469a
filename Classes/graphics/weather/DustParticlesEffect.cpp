/*
 * Draws fog from a screen-sized sprite with a cloud shader and 200 faint motes that the update
 * moves. The motes are a fixed pool: one that leaves at the right or the bottom is started again
 * at the upper left, so nothing is created or freed while the fog runs.
 */
#include "graphics/weather/DustParticlesEffect.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "graphics/ShaderSprites.h"

using namespace engine;

namespace {
constexpr float k_amount = 0.9f;
constexpr float k_cloudSpeed = 2.0f;
constexpr float k_fadePerSecond = 0.005f;
constexpr float k_maxFade = 0.5f;
constexpr float k_growthPerSecond = 0.0001f;
constexpr float k_maxScale = 0.3f;
}

DustParticlesEffect::DustParticlesEffect() {
    for (Mote& mote : motes) {
        mote.sprite = Sprite::create("ledMask.png");
        initParticle(mote);
        // Replaces the starting place that initParticle chose, which lies off the screen, so that
        // the first motes are spread over the whole window. The order of the two calls matters.
        mote.sprite->setPosition(stage().getWindowSize().at({random::fraction(), random::fraction()}));
        addChild(mote.sprite);
    }
    addBanks();
    scheduleUpdate();
}

void DustParticlesEffect::addBanks() {
    Material* fog = Material::create(programs::get("clouds", "clouds.fs", "clouds.vs"));
    fog->set("u_cloudSpeed", k_cloudSpeed);
    fog->set("u_amount", k_amount);
    fog->set("u_invAmount", 1.0f / k_amount);
    fog->set("u_texture1", getRepeatingTexture("noise_512.png"));
    fog->set("u_texture2", getRepeatingTexture("noise_256.png"));

    Sprite* banks = Sprite::create(getRepeatingTexture("noise_1024.png"));
    const Size screen = stage().getVisibleSize();
    banks->setPosition(stage().getVisibleCenter());
    // Width and height are scaled separately, so the picture fills the screen whatever its shape.
    banks->setScale(screen.width / banks->getContentSize().width, screen.height / banks->getContentSize().height);
    banks->setMaterial(fog);
    banks->setBlend(k_blendAdditive);
    addChild(banks);
}

// Starts a mote 5 to 500 points left of the window and near its top, moving right and down. The
// sprite must exist already.
void DustParticlesEffect::initParticle(Mote& mote) {
    mote.sprite->setScale(random::range(0.05f, 0.15f));
    mote.sprite->setOpacity(toByte(random::range(0.0f, 0.15f) * 255.0f));
    mote.sprite->setPosition(
        {random::range(-500.0f, -5.0f), random::range(0.8f, 1.2f) * stage().getWindowSize().height});
    mote.velocity = {random::range(10.0f, 40.0f), random::range(-20.0f, -10.0f)};
    mote.fadeLevel = 0.0f;
}

void DustParticlesEffect::update(float dt) {
    // Hidden fog stands still, and its motes go on from the same places when it shows again.
    if (!isVisible()) return;
    const float width = stage().getWindowSize().width;
    for (Mote& mote : motes) {
        const Vec2 place = mote.sprite->getPosition() + mote.velocity * dt;
        // The left and top sides are not tested, because new motes come in from there.
        if (place.x > width || place.y < 0.0f) {
            initParticle(mote);
            // Without this the old place would overwrite the fresh start.
            continue;
        }
        // Motes fade in from nothing as they travel: at 0.005 a second, the limit of 0.5 is
        // reached after 100 seconds.
        mote.fadeLevel = std::min(mote.fadeLevel + k_fadePerSecond * dt, k_maxFade);
        mote.sprite->setPosition(place);
        mote.sprite->setScale(std::min(mote.sprite->getScale() + k_growthPerSecond * dt, k_maxScale));
        mote.sprite->setOpacity(toByte(mote.fadeLevel * 255.0f));
    }
}
