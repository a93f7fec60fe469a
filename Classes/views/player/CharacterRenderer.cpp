/*
 * Draws the player with his scarf, ghosts, hurt flash, breath gauge, bubbles and energy ball.
 * Messages pick animations through a table, fixedUpdate simulates the scarf, and update brings the
 * nodes in line with the character's state and the power-up timers. The flags for walking,
 * climbing and grabbing and the current animation's name remember what the messages last set, and
 * later choices depend on them.
 */
#include "views/player/CharacterRenderer.h"

#include <algorithm>
#include <cmath>

#include "core/GameObjectManager.h"
#include "core/Profile.h"
#include "core/Units.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Specimens.h"
#include "graphics/effects/Effects.h"
#include "graphics/weather/WeatherSystem.h"
#include "player/Character.h"
#include "world/cloth/VerletClothRenderer.h"

namespace act = engine::act;

namespace {
constexpr int k_playerZ = 3;
constexpr int k_trailZ = 2;
constexpr int k_loopTag = 1;

constexpr int k_scarfColumns = 10;
constexpr int k_scarfRows = 2;
constexpr float k_scarfSpacing = 0.09375f;
constexpr float k_restingBreeze = 0.4f;
constexpr float k_driftX = 0.07f;  // forces on the scarf under water
constexpr float k_driftDown = 0.005f;
constexpr float k_driftUp = 0.01f;

constexpr int k_invisibleOpacity = 32;
constexpr int k_ghostFade = 32;  // each ghost has a seventh of this less than the one before
constexpr float k_powerUpWarningSeconds = 5.0f;
constexpr float k_warningSpeedUp = 0.5f;

constexpr float k_flashSeconds = 1.5f;
constexpr float k_flashPeriod = 0.25f;
constexpr engine::Color4F k_flashColor{1.0f, 1.0f, 0.5f, 1.0f};

constexpr engine::Vec2 k_overHead{0.5f, 0.9f};  // fractions of the sprite
constexpr engine::Color3 k_oxygenColor{0, 0, 255};
constexpr float k_bubbleScale = 0.025f;
constexpr float k_stepDownSpeed = 0.2f;  // he keeps walking while he sinks slower than this

constexpr std::string_view k_grabSuffix = "_grab";

struct Movement {
    int message;
    const char* animation;
    bool loops;
    bool hasGrabVariant = false;
};

// A message found here starts its animation; several messages may share one. Hurt is missing
// because receiveMessage handles it apart.
constexpr Movement k_movements[] = {
    {MESSAGE_WALK, "player_walk", true, true},
    {MESSAGE_IDLE, "player_idle", true, true},
    {MESSAGE_JUMP, "player_jump", false, true},
    {MESSAGE_DOUBLE_JUMP, "player_double_jump", false},
    {MESSAGE_FALL, "player_fall", false},
    {MESSAGE_LAND, "player_land", true},
    {MESSAGE_CLIMB, "player_climb", true},
    {MESSAGE_SWIM, "player_swim", true},
    {MESSAGE_PUSH, "player_push", true},
    {MESSAGE_STAIRS_STOP, "player_stop_stairs", true},
    {MESSAGE_ROPE_STOP, "player_stop_stairs", true},
    {MESSAGE_STAIRS_MOVE, "player_climb_stairs", true},
    {MESSAGE_ROPE_MOVE, "player_climb_stairs", true},
};

// Only rows with a variant take the suffix: while grabbing, a jump gives player_jump_grab but a
// fall stays player_fall.
std::string animationOf(const Movement& movement, bool grabbing) {
    return std::string(movement.animation).append(grabbing && movement.hasGrabVariant ? k_grabSuffix : "");
}

// Leaves out opacity and scale, so the ghosts keep their own fade.
void copyPose(engine::Sprite* to, const engine::Sprite* from) {
    to->setFrame(from->getFrame());
    to->setPosition(from->getPosition());
    to->setRotation(from->getRotation());
    to->setFlippedX(from->isFlippedX());
}
}

namespace Components {

CharacterRenderer::CharacterRenderer(Character* player, const Profile* profile)
    : ExploitableRenderComponent(player, profile, k_playerZ),
      oxygenGauge(sprite, sprite->getContentSize().at(k_overHead), 0),
      bubbles(engine::ParticleEmitter::create("particles/bubbles.plist")),
      character(player),
      cloth(player->getWorldPos(), k_scarfColumns, k_scarfRows, k_scarfSpacing),
      clothView(addToLevel(VerletClothRenderer::create(&cloth), k_trailZ)),
      flash(engine::Material::create(engine::programs::get("ColorizeProgram", "Colorize.frag"))),
      detectable(player->detectable) {
    for (auto& ghost : ghosts)
        ghost = addToLevel(createPixelSprite(profile->getSprite(), profile->getSpriteScale()), k_trailZ);
    applyOpacities();

    oxygenGauge.frame->setColor(k_oxygenColor);
    oxygenGauge.bar->setColor(k_oxygenColor);
    oxygenGauge.setVisible(false);

    bubbles->setScale(k_bubbleScale);
    bubbles->setPosition(sprite->getContentSize().at(k_overHead));
    bubbles->setVisible(false);
    sprite->addChild(bubbles);

    flash->set("u_color", k_flashColor);
    // The shader gets the period once; updateFlash supplies the time within it.
    flash->set("u_gtime", k_flashPeriod);
    engine::specimens::add(sprite->getTexture(), sprite->getBlend(), flash);
    // Places the sprite and the ghosts on the character before the first frame, so none trails in
    // from elsewhere.
    respawn();
    showMovement(MESSAGE_IDLE);
}

void CharacterRenderer::receiveMessage(int id, const MessageArgs& args) {
    ExploitableRenderComponent::receiveMessage(id, args);
    if (!enabled) return;
    switch (id) {
        case MESSAGE_FALL:
        case MESSAGE_LEAVE_STAIRS:
        case MESSAGE_LEAVE_ROPE:
            // While he walks, a vertical speed of -0.1 keeps the walk and -0.3 shows the fall.
            // When he is not walking, the fall shows at any speed.
            if (!walking || owner->getLinearVelocity().y < -k_stepDownSpeed) showMovement(MESSAGE_FALL);
            break;
        case MESSAGE_LAND:
            showMovement(id);
            createLandSmoke(owner->getWorldPos());
            break;
        case MESSAGE_HURT:
            blink(true);
            // Bypasses showMovement, so the walking and climbing flags keep their values.
            changeAnim("player_hurt", false);
            break;
        case MESSAGE_GRAB:
        case MESSAGE_RELEASE: setGrabbing(id == MESSAGE_GRAB); break;
        case MESSAGE_SET_ANIMATION: changeAnim(args.text(), args.flag(1)); break;
        case MESSAGE_REPOSITIONED:
            // Scarf and ghosts start afresh at the new place instead of being dragged across the
            // level.
            cloth.respawn(owner->getWorldPos());
            respawn();
            break;
        // Ids outside the table change nothing.
        default: showMovement(id);
    }
}

void CharacterRenderer::showMovement(int id) {
    const Movement* movement = std::ranges::find(k_movements, id, &Movement::message);
    if (movement == std::end(k_movements)) return;
    changeAnim(animationOf(*movement, grabbing), movement->loops);
    // The flags follow the message even if its animation was already playing: the fall rule above
    // reads walking, and update reads climbing to choose the flip.
    walking = id == MESSAGE_WALK;
    climbing = id == MESSAGE_CLIMB;
}

void CharacterRenderer::setGrabbing(bool on) {
    grabbing = on;
    for (const Movement& movement : k_movements) {
        // Finds the row whose animation from the opposite state is playing and moves to its
        // counterpart: on a grab, player_walk becomes player_walk_grab. A row without a variant
        // has one name for both states, which changeAnim ignores as already current.
        if (currentAnimation == animationOf(movement, !on)) return changeAnim(animationOf(movement, on), true);
    }
}

void CharacterRenderer::changeAnim(const std::string& name, bool loop) {
    // An unknown name leaves both the running animation and the remembered name alone.
    if (name == currentAnimation || !engine::animations::has(name)) return;
    currentAnimation = name;
    // A loop never ends by itself and would go on setting frames under the new animation. The tag
    // spares the sprite's other actions.
    sprite->stopActionByTag(k_loopTag);
    engine::Action* play = act::animate(engine::animations::get(name));
    loop ? sprite->runAction(act::forever(play), k_loopTag) : sprite->runAction(play);
}

void CharacterRenderer::blink(bool on) {
    blinking = on;
    // Another hurt during a flash starts the full 1.5 seconds again.
    blinkClock = 0.0f;
    flash->set("u_ctime", 0.0f);
    sprite->setMaterial(on ? flash.get() : nullptr);
}

void CharacterRenderer::respawn() {
    sprite->setPosition(toPixels(owner->getWorldPos()));
    for (auto& ghost : ghosts) copyPose(ghost, sprite);
}

void CharacterRenderer::setVisible(bool visible) {
    ExploitableRenderComponent::setVisible(visible);
    clothView->setVisible(visible);
    for (auto& ghost : ghosts) ghost->setVisible(visible);
}

void CharacterRenderer::applyOpacities() {
    sprite->setOpacity(detectable ? 255 : k_invisibleOpacity);
    const int fade = detectable ? k_ghostFade : k_ghostFade / 2;
    const int count = static_cast<int>(ghosts.size());
    // Integer division, by one more than the count so that the last ghost still shows: six ghosts
    // at a fade of 32 get 27, 22, 18, 13, 9 and 4.
    for (int i = 0; i < count; ++i) ghosts[i]->setOpacity(fade * (count - i) / (count + 1));
}

void CharacterRenderer::fixedUpdate(float dt) {
    // The force and the new position go in first, so this step already works with them.
    cloth.addForce(getScarfForce());
    cloth.updatePos(owner->getWorldPos());
    cloth.update(dt);
}

b2Vec2 CharacterRenderer::getScarfForce() const {
    // A fresh random push in each step. Its vertical range, -0.005 to 0.01, leans upwards, so on
    // average the scarf floats up.
    if (character->underFluidSurface)
        return {engine::random::range(-k_driftX, k_driftX), engine::random::range(-k_driftDown, k_driftUp)};
    const WeatherSystem* weather = WeatherSystem::findInstance();
    // No weather counts as still air, which leads to the resting breeze from behind his facing.
    const b2Vec2 wind = weather ? b2Vec2(weather->getWind().x, weather->getWind().y) : b2Vec2_zero;
    // In still air the scarf, which is longer than he is tall, would hang through the floor.
    return wind != b2Vec2_zero ? wind : b2Vec2(owner->flipped ? k_restingBreeze : -k_restingBreeze, 0.0f);
}

void CharacterRenderer::update(float dt) {
    updateInvisibility();
    updateFlash(dt);
    // Runs before the sprite moves, so the first ghost shows the last frame's pose and each
    // further one a pose a frame older.
    updateGhosts();
    sprite->setPosition(toPixels(owner->getWorldPos()));
    // On a wall the side comes from the wall's normal, whichever way he faces.
    sprite->setFlippedX(climbing ? character->wallNormal.x > 0.0f : owner->flipped);
    updateEnergyBall();
    updateBreath();
}

bool CharacterRenderer::isPowerUpLit(float secondsLeft) const {
    const float warning = k_powerUpWarningSeconds - secondsLeft;
    // Steady with more than 5 seconds left, then a blink whose clock gains speed: with 3 left,
    // warning is 2 and the owner's time counts double.
    return warning < 0.0f || isBlinkLit(owner->time * (1.0f + warning * k_warningSpeedUp));
}

void CharacterRenderer::updateInvisibility() {
    if (detectable != character->detectable) {
        detectable = character->detectable;
        applyOpacities();
        // The blink may have ended on a dark phase, so a change of state shows him again before
        // the line below decides.
        setVisible(true);
    }
    if (!detectable) setVisible(isPowerUpLit(GameObjectManager::getInstance()->invisibilityTimer));
}

void CharacterRenderer::updateFlash(float dt) {
    if (!blinking) return;
    blinkClock += dt;
    if (blinkClock > k_flashSeconds) return blink(false);
    // Wraps the clock into one period: 0.6 seconds gives 0.1.
    flash->set("u_ctime", std::fmod(blinkClock, k_flashPeriod));
}

void CharacterRenderer::updateGhosts() {
    // From the last ghost to the first, or the newest pose would spread to all of them in one
    // frame.
    for (std::size_t i = ghosts.size() - 1; i > 0; --i) copyPose(ghosts[i], ghosts[i - 1]);
    copyPose(ghosts.front(), sprite);
}

void CharacterRenderer::updateEnergyBall() {
    const float secondsLeft = GameObjectManager::getInstance()->godModeTimer;
    // A hurt flash takes the ball away; it is created anew afterwards if the timer still runs.
    if (secondsLeft <= 0.0f || blinking) {
        energyBall = nullptr;
        return;
    }
    if (!energyBall) energyBall = createEnergyBall();
    energyBall->setPosition(sprite->getPosition());
    energyBall->setVisible(isPowerUpLit(secondsLeft));
}

void CharacterRenderer::updateBreath() {
    oxygenGauge.bar->setPercent(character->oxygen * 100.0f);
    oxygenGauge.setVisible(character->oxygen < 1.0f);
    // Comes after setVisible, which shows the frame and the bar together, so that a dark phase can
    // hide the bar again.
    if (character->oxygen < 1.0f) oxygenGauge.showOrBlink(owner->time);

    if (!character->underFluidSurface) {
        bubbles->stop();
    } else if (!bubbles->isVisible()) {
        // The visibility still dates from the last update, so the emitter restarts only on the
        // first frame under water. The line that sets it must therefore stay last.
        bubbles->reset();
    }
    bubbles->setVisible(character->underFluidSurface);
}

}
