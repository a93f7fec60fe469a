/*
 * Makes effects out of flip-book sprites, particle emitters and actions, and adds them to the
 * level, the main layer, the HUD or, for a few sprites, hands them to the caller. Points in the
 * level come as b2Vec2, and dropAt converts them to pixels. One-shot sprites end their action
 * sequence by removing themselves, so nobody has to keep track of them. The flip books take their
 * frames from the atlas that preloadEffects loads, so it should run before them.
 */
#include "graphics/effects/Effects.h"

#include <array>

#include "GUI/hud/HudLayer.h"
#include "core/GameObjectManager.h"
#include "core/GraphicsManager.h"
#include "core/LanguageManager.h"
#include "core/Sound.h"
#include "core/Units.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Specimens.h"
#include "engine/scene/Stage.h"
#include "engine/text/Label.h"
#include "graphics/beams/LightningBoltNode.h"
#include "graphics/effects/FlipBook.h"
#include "level/MainLayer.h"
#include "views/ViewNodes.h"
#include "world/ParticleManagerObject.h"

using namespace engine;

namespace {
constexpr const char* k_atlas = "effects/effects.plist";
constexpr const char* k_thud = "sounds/movement/fall/funny_fall.wav";
constexpr const char* k_whiteSmoke = "effects/flame/whiteSmoke.plist";
constexpr const char* k_dust = "particles/dust.plist";
constexpr const char* k_spell = "particles/spell.plist";
constexpr std::array k_confetti{"particles/confetti1.plist", "particles/confetti2.plist", "particles/confetti3.plist",
                                "particles/confetti4.plist"};
constexpr const char* k_jet = "cutscenes/jet.png";

constexpr int k_frontZ = 10;
constexpr int k_confettiZ = 3;
constexpr float k_blastScatter = 0.3f;  // metres up or down
constexpr float k_dustPuffSeconds = 0.5f;
// Bounds both the spray books below and the number in the names of the blood pictures, so a new
// variant needs both.
constexpr int k_bloodVariants = 4;
constexpr int k_halfOpaque = 127;

const FlipBook k_explosion{"explotion_anim", "circularExplosion", 0, 7, 0.1f};
const FlipBook k_mediumExplosion{"medium_explotion_anim", "explosion-", 10, 7, 0.1f};
const FlipBook k_bigExplosion{"big_explotion_anim", "explosion1_", 1, 14, 0.05f};
const FlipBook k_bigExplosionGlow{"big_explotion_glow_anim", "explosion1_", 1, 13, 0.05f, 1, "_glow.png"};
const FlipBook k_sparks{"sparks", "sparks_effect_", 1, 12, 0.05f, 2};
const FlipBook k_energyBall{"energy_ball_anim", "aura_", 1, 32, 0.05f};
const FlipBook k_landSmoke{"land_smoke_anim", "smoke_jump_", 1, 10, 0.05f, 4};
const FlipBook k_bolts[] = {{"bolt0", "bolt_ball_", 1, 10, 0.15f, 4},
                            {"bolt1", "bolt_sizzle_", 1, 10, 0.15f, 4},
                            {"bolt2", "bolt_strike_", 1, 10, 0.15f, 4},
                            {"bolt3", "bolt_arc_", 1, 10, 0.15f, 4}};
const FlipBook k_bloodSprays[k_bloodVariants] = {{"hurt_anim0", "blood_a_", 1, 6, 0.2f, 4},
                                                 {"hurt_anim1", "blood_b_", 1, 6, 0.2f, 4},
                                                 {"hurt_anim2", "blood_c_", 1, 6, 0.2f, 4},
                                                 {"hurt_anim3", "blood_d_", 1, 6, 0.2f, 4}};

/// Across the screen as shares of its width: where a jet appears, where it pulls up and where it leaves.
struct JetPath {
    float startX;
    float turnX;
    float exitX;
    float bankDegrees;
};
// The first jet flies straight along the middle; the other two veer off to the left and right
// edges, banking by 45 degrees.
constexpr JetPath k_jetPaths[] = {{0.5f, 0.5f, 0.5f, 0.0f}, {0.4f, 0.3f, 0.0f, -45.0f}, {0.6f, 0.7f, 1.0f, 45.0f}};

/// A sprite that plays the animation once and removes itself.
Sprite* playOnce(const FlipBook& book, float scale, Blend blend = k_blendPremultiplied) {
    // The first frame gives the sprite a picture before the animation starts.
    Sprite* sprite = createPixelSprite(book.frameName(0), scale);
    sprite->setBlend(blend);
    sprite->runAction(act::sequence({act::animate(book.animation()), act::removeSelf()}));
    return sprite;
}

template <class T>
T* dropAt(const b2Vec2& point, T* node, int z = 0) {
    // Placed before it is added, so the node never appears elsewhere first. The node comes back so
    // that callers can go on setting it up.
    node->setPosition(toPixels(point));
    return addToLevel(node, z);
}

void addToScreen(Node* node, Vec2 position) {
    node->setPosition(position);
    // Without a main layer the node gets no parent and is not shown.
    if (Node* screen = GraphicsManager::getInstance()->getMainLayer()) screen->addChild(node, k_frontZ);
}

void addToHud(Node* node, Vec2 position, int z = 0) {
    node->setPosition(position);
    if (Node* hud = GraphicsManager::getInstance()->getHudLayer()) hud->addChild(node, z);
}

b2Vec2 scattered(const b2Vec2& point) {
    return {point.x, point.y + random::range(-k_blastScatter, k_blastScatter)};
}

ParticleEmitter* createCloud(const char* file, const b2Vec2& point, bool endless) {
    ParticleEmitter* cloud = dropAt(point, ParticleEmitter::create(file));
    if (endless) cloud->setDuration(EmitterSettings::k_endless);
    // An endless cloud never finishes, so only a finite one is told to remove itself; that one
    // keeps the duration from its file unless the caller changes it.
    cloud->setAutoRemoveOnFinish(!endless);
    return cloud;
}
}

Vec2 randomScreenPoint() {
    // The two fractions are shares of the visible area's width and height, picked independently.
    return stage().getVisibleRect().at({random::fraction(), random::fraction()});
}

void preloadEffects() {
    // Must come first, because the sparks' frame is looked up in this atlas.
    frames::addAtlas(k_atlas);
    // A broken atlas has logged its error; the effects then show nothing rather than fail.
    if (const SpriteFrame* sparks = frames::get(k_sparks.frameName(0)))
        specimens::add(sparks->getTexture(), k_blendAdditive);
    audio::preloadEffect(k_thud);
    LightningBoltNode::preload();
    for (const char* file :
         {k_whiteSmoke, k_dust, k_spell, "particles/flare/candleFlare.plist", "particles/smoke/toonCloud.plist",
          "particles/squareSmoke.plist", "particles/recharge.plist"}) {
        ParticleEmitter::preload(file);
    }
}

void createExplosion(const b2Vec2& point) {
    Sprite* blast = playOnce(k_explosion, random::range(0.5f, 1.0f), k_blendAdditive);
    // The random shift keeps blasts at the same point from lying exactly on top of each other.
    dropAt(scattered(point), blast);
}

void createMediumExplosion(const b2Vec2& point) {
    Sprite* blast = playOnce(k_mediumExplosion, random::range(2.0f, 5.0f), k_blendAdditive);
    dropAt(scattered(point), blast);
}

Sprite* createBigExplosionSprite() {
    // This function and the one for the glow load the atlas themselves, so they do not depend on
    // preloadEffects.
    frames::addAtlas(k_atlas);
    return playOnce(k_bigExplosion, random::range(2.0f, 2.5f));
}

Sprite* createBigExplosionGlowSprite() {
    frames::addAtlas(k_atlas);
    return playOnce(k_bigExplosionGlow, random::range(2.0f, 2.5f), k_blendAdditive);
}

void createBigExplosion(const b2Vec2& point) {
    // Scattered once for both sprites, so that the glow stays centred on its blast. The glow is
    // added first and lies underneath; their scales are picked separately and may differ a little.
    const b2Vec2 center = scattered(point);
    dropAt(center, createBigExplosionGlowSprite());
    dropAt(center, createBigExplosionSprite());
}

void createBigExplosionOnScreen() {
    const Vec2 center = randomScreenPoint();
    addToScreen(createBigExplosionGlowSprite(), center);
    addToScreen(createBigExplosionSprite(), center);
}

void createSparks(const b2Vec2& point) {
    // Anchored at the middle of its lower edge, so that the picture stands on the point instead of
    // being centred on it.
    dropAt(point, playOnce(k_sparks, random::range(0.5f, 1.0f), k_blendAdditive))->setAnchorPoint({0.5f, 0.0f});
}

void bolt(const b2Vec2& point) {
    // The index runs from 0 to one less than the number of books, so a book added to the array is
    // picked without a change here.
    dropAt(point, playOnce(k_bolts[random::below(std::size(k_bolts))], 0.8f));
}

// Loops for ever and is not positioned here, so the caller has to place the ball and remove it.
Sprite* createEnergyBall() {
    Sprite* ball = addToLevel(createPixelSprite(k_energyBall.frameName(0), 1.0f));
    ball->setBlend(k_blendAdditive);
    ball->runAction(act::forever(act::animate(k_energyBall.animation())));
    return ball;
}

void createSpellEffect(const b2Vec2& point) {
    createCloud(k_spell, point, false);
}

void drawBloodSplatterAnimation(const b2Vec2& point, float rotation) {
    const std::string variant = "blood" + std::to_string(random::below(k_bloodVariants));
    Sprite* stain = dropAt(point, createPixelSprite(variant + "0.png", k_artScale), k_frontZ);
    stain->setRotation(rotation);
    // Gives an opacity from 127 to 190, so the stain stays partly transparent and varies from one
    // to the next.
    stain->setOpacity(k_halfOpaque + random::below(64));

    const int frameCount = random::below(4);
    // The name includes the frame count, so that books of different lengths for one variant do not
    // share a name.
    const FlipBook spreading{variant + std::to_string(frameCount - 1) + ".png", variant, 0, frameCount, 0.05f};
    // After spreading, the stain stays for 0 to 4 whole seconds and then fades for 5, so stains
    // made together need not vanish together.
    stain->runAction(
        act::sequence({act::animate(spreading.animation()), act::delay(static_cast<float>(random::below(5))),
                       act::fadeOut(5.0f), act::removeSelf()}));
}

void bloodSplatter(const b2Vec2& point) {
    playSound(k_thud);
    dropAt(point, playOnce(k_bloodSprays[random::below(k_bloodVariants)], k_artScale));
    // The particle object may be absent; the spray and the splash appear all the same.
    if (auto* particles = GameObjectManager::getInstance()->getParticleObject()) particles->bloodSplatter(point);

    // This large splash belongs to the screen, not the level: it lands at a random spot whatever
    // the point is, and fades within 2 seconds.
    Sprite* splash = createPixelSprite("blood" + std::to_string(random::below(k_bloodVariants)) + ".png", 3.0f);
    splash->setOpacity(k_halfOpaque + 1);
    splash->runAction(act::sequence({act::fadeOut(2.0f), act::removeSelf()}));
    addToScreen(splash, randomScreenPoint());
}

void createLandSmoke(const b2Vec2& point) {
    // The fade runs beside the animation and lasts just as long, so the smoke has thinned to
    // nothing when playOnce removes it.
    dropAt(point, playOnce(k_landSmoke, 1.0f))->runAction(act::fadeOut(k_landSmoke.animation()->getDuration()));
}

void createWhiteSmoke(const b2Vec2& point, bool endless) {
    createCloud(k_whiteSmoke, point, endless)->setPositionType(ParticleEmitter::PositionType::Relative);
}

void createDust(const b2Vec2& point, float scale, bool endless) {
    ParticleEmitter* dust = createCloud(k_dust, point, endless);
    dust->setScale(scale);
    if (!endless) dust->setDuration(k_dustPuffSeconds);  // its file never stops, as a rotor's downdraught needs
}

void createMessage(const std::string& text) {
    constexpr float k_heightInScreenWidths = 1.0f / 30.0f;
    const LanguageManager* language = LanguageManager::getInstance();
    Label* label = Label::create(text, language->getFont(), language->getFontSizeMedium());
    const float height = label->getContentSize().height;
    // The height is a divisor below, so a text that takes up no room stops here.
    if (text.empty() || height <= 0.0f) return;

    const Rect screen = stage().getVisibleRect();
    // Makes the label one thirtieth of the screen's width high: on a screen 1200 wide a label 20
    // high is scaled by 2, to 40.
    label->setScale(screen.size.width * k_heightInScreenWidths / height);
    label->setOpacity(k_halfOpaque);
    // Waits a second, then rises for 3 from three quarters of the height to the top edge. The fade
    // beside it takes the same 4 seconds, so the label is gone as it arrives.
    label->runAction(act::sequence({act::delay(1.0f), act::moveTo(3.0f, screen.at({0.5f, 1.0f}))}));
    label->runAction(act::sequence({act::fadeOut(4.0f), act::removeSelf()}));
    addToHud(label, screen.at({0.5f, 0.75f}));
}

void createCameraFlashesEffect(const b2Vec2& point) {
    addToLevel(ParticleEmitter::create("particles/flashes.plist"), k_frontZ)->setPosition({point.x, point.y});
}

void preloadConfettiEffect() {
    for (const char* file : k_confetti) ParticleEmitter::preload(file);
}

void createConfettiEffect() {
    constexpr float k_aboveTheEdge = 10.0f;
    const Size window = stage().getWindowSize();
    for (const char* file : k_confetti) {
        ParticleEmitter* confetti = ParticleEmitter::create(file);
        // Half the width to either side of the middle covers the whole window: at a width of 800
        // the particles start between 0 and 800, just above the top edge.
        confetti->setPositionVariance({window.width / 2.0f, 0.0f});
        addToHud(confetti, {window.width / 2.0f, window.height + k_aboveTheEdge}, k_confettiZ);
    }
}

void preloadJetEffect() {
    textures::prefetch(k_jet);
}

void createJetEffect() {
    constexpr float k_approachSeconds = 3.0f;
    constexpr float k_passSeconds = 1.0f;
    constexpr float k_passScale = 5.0f;
    const Rect screen = stage().getVisibleRect();
    for (const JetPath& path : k_jetPaths) {
        Sprite* jet = Sprite::create(k_jet);
        // Keeps the pixels crisp when the picture is blown up to five times its size.
        jet->getTexture()->setFilter(Filter::Nearest);
        jet->setScale(0.1f);
        // At its final scale the jet reaches 2.5 picture heights below its centre, so an exit 5
        // heights above the edge takes it fully out of view.
        const Vec2 exit = screen.at({path.exitX, 1.0f}) + Vec2{0.0f, k_passScale * jet->getContentSize().height};
        // Three sequences run side by side for each jet. It comes down from the top edge to
        // mid-height in 3 seconds while growing from 0.1 to 1, then climbs out within 1 second
        // while growing to 5.
        jet->runAction(act::sequence(
            {act::moveTo(k_approachSeconds, screen.at({path.turnX, 0.5f})), act::moveTo(k_passSeconds, exit)}));
        // The bank starts as the jet pulls up and is complete halfway through the pass.
        jet->runAction(act::sequence({act::delay(k_approachSeconds), act::rotateTo(0.5f, path.bankDegrees)}));
        // Takes the same 4 seconds as the movement, so the jet is removed when it reaches its
        // exit. Change the durations of both together.
        jet->runAction(act::sequence(
            {act::scaleTo(k_approachSeconds, 1.0f), act::scaleTo(k_passSeconds, k_passScale), act::removeSelf()}));
        addToHud(jet, screen.at({path.startX, 1.0f}));
    }
}
