/*
 * Builds all parts of the storm once, then reuses them: streaks wrap around the screen, lens drops
 * shrink and reappear, and splashes are hidden and started again elsewhere. The update drives
 * these and counts down to the next lightning, whose flash, thunder and bolt start together. Most
 * sprites are children of this layer, but the lens drops hang on the main screen sprite, so their
 * visibility is passed on by hand. Splashes also need a level and its path nodes, and stay hidden
 * without them.
 */
#include "graphics/weather/StormEffect.h"

#include "ai/pathfinding/AStarPathFinder.h"
#include "core/GameObjectManager.h"
#include "core/GraphicsManager.h"
#include "core/Sound.h"
#include "core/Units.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Specimens.h"
#include "engine/scene/Stage.h"
#include "graphics/beams/LightningBoltNode.h"
#include "graphics/effects/Effects.h"
#include "graphics/effects/FlipBook.h"
#include "graphics/weather/WeatherSystem.h"
#include "level/LevelGrid.h"

using namespace engine;

namespace {
constexpr const char* k_thunder = "thunder.mp3";
// The spread is added to both waits: the first strike comes after 3 to 6 seconds, later ones 8 to
// 11 seconds apart.
constexpr float k_firstStrikeSeconds = 3.0f;
constexpr float k_nextStrikeSeconds = 8.0f;
constexpr float k_strikeSpreadSeconds = 3.0f;
constexpr int k_boltZ = 19;
// Above the bolt, so the flash whitens it too.
constexpr int k_flashZ = 20;
constexpr float k_boltWidth = 2.0f;
constexpr float k_boltSeconds = 0.7f;
constexpr float k_boltBranchDegrees = 3.0f;
constexpr float k_streakDegrees = 45.0f;
constexpr float k_lensDryingPerSecond = 0.75f;
constexpr int k_lensDropPictures = 5;
constexpr float k_splashScatter = 0.2f;  // of half a tile
constexpr float k_splashLingerSeconds = 0.07f;

const FlipBook k_splash{"rainSplash", "rainSplat", 0, 7, 0.01f};

// Serves both for the first drops and for dried ones that start afresh.
void wetLens(Sprite* drop) {
    drop->setPosition(randomScreenPoint());
    drop->setScale(random::range(0.125f, 1.0f) * contentScale());
}
}

StormEffect::StormEffect() : lightningTimer(k_firstStrikeSeconds + random::range(0.0f, k_strikeSpreadSeconds)) {
    addStreaks();
    addSplashes();
    addFlash();
    addLensDrops();
    scheduleUpdate();
}

void StormEffect::addStreaks() {
    for (Streak& streak : streaks) {
        Sprite* sprite = Sprite::createWithFrame("dropSpr.png");
        sprite->setBlend({GL_ONE, GL_ONE});
        sprite->setAnchorPoint({0.5f, 1.0f});
        sprite->setScale(0.15f * contentScale(), random::range(0.1f, 0.15f) * contentScale());
        sprite->setPosition(randomScreenPoint());
        // The tilt matches moveStreaks, which moves a streak equally far left and down. Change one
        // and the other has to follow.
        sprite->setRotation(k_streakDegrees);
        addChild(sprite);
        streak = {sprite, random::range(500.0f, 600.0f)};
    }
}

void StormEffect::addSplashes() {
    for (Splash& splash : splashes) {
        splash.sprite = Sprite::createWithFrame(k_splash.frameName(0));
        splash.sprite->setAnchorPoint({0.5f, 0.0f});
        // Visibility doubles as the pool's flag: a hidden splash is free to be started, a visible
        // one is still playing.
        splash.sprite->setVisible(false);
        addChild(splash.sprite);
    }
    // Hidden until a drop lands.
    specimens::add(splashes.front().sprite->getTexture());
}

void StormEffect::addFlash() {
    const Rect screen = stage().getVisibleRect();
    flash = Sprite::createWithFrame("white.png");
    flash->setPosition(screen.center());
    // Stretches the picture over the visible area, whatever its own size.
    flash->setScale(screen.size.width / flash->getContentSize().width,
                    screen.size.height / flash->getContentSize().height);
    flash->setOpacity(0);
    flash->setVisible(false);
    addChild(flash, k_flashZ);
}

void StormEffect::addLensDrops() {
    const GraphicsManager* graphics = GraphicsManager::getInstance();
    Material* lens = Material::create(programs::get("RainDropProgram", "rainDrop.fsh", "rainDrop.vsh"));
    lens->set("u_ratio", Vec2{1.0f, 1.0f});
    lens->set("u_offset", Vec2{});
    // The textures are fetched once, here, so the render textures have to exist before the storm
    // is created. A missing one just leaves its uniform unset.
    if (RenderTexture* scene = graphics->getMainRenderTexture()) lens->set("u_bkgTexture", scene->getTexture());
    if (RenderTexture* light = graphics->getShadowRenderTexture()) lens->set("u_shadowTexture", light->getTexture());

    for (int i = 0; i < std::ssize(lensDrops); ++i) {
        // Twenty drops share five pictures, four to each: drop 7 uses picture 2.
        const int picture = i % k_lensDropPictures;
        Sprite* drop = Sprite::create("effects/Rain/drop" + std::to_string(picture) + ".png");
        drop->setBlend(k_blendStraightAlpha);
        drop->setMaterial(lens);
        wetLens(drop);
        // Drops of one picture stand together in the order, and so share a draw call.
        if (Node* screen = graphics->getMainSprite()) screen->addChild(drop, picture);
        lensDrops[i] = drop;
    }
}

void StormEffect::setVisible(bool value) {
    Layer::setVisible(value);
    // The drops are not children of this layer, so hiding the layer would leave them on the
    // screen.
    for (Sprite* drop : lensDrops) drop->setVisible(value);
    // Loaded when the storm appears, so that the first strike need not wait for the sound.
    if (value) audio::preloadEffect(k_thunder);
}

void StormEffect::update(float dt) {
    // A hidden storm also stops its lightning timer, which goes on from the same value later.
    if (!isVisible()) return;
    WeatherSystem::blow({random::range(-3.0f, -0.3f), random::range(0.0f, 1.5f)});
    lightningTimer -= dt;
    if (lightningTimer <= 0.0f) strike();
    dryLensDrops(dt);
    moveStreaks(dt);
    for (Splash& splash : splashes) updateSplash(splash);
}

void StormEffect::strike() {
    // Set before anything else, so that the next update does not strike again.
    lightningTimer = k_nextStrikeSeconds + random::range(0.0f, k_strikeSpreadSeconds);
    flash->setVisible(true);
    // The sequence lasts 0.3 * 3 + 1 = 1.9 seconds, well under the shortest gap of 8, so two
    // flashes never run on the sprite at once. Keep the gap longer than the sequence.
    flash->runAction(act::sequence(
        {act::fadeTo(0.3f, 255), act::fadeTo(0.3f, 128), act::fadeTo(0.3f, 255), act::fadeOut(1.0f), act::hide()}));
    playSound(k_thunder);

    const Rect screen = stage().getVisibleRect();
    const Vec2 top = screen.at({random::fraction(), 1.0f});
    LightningBoltNode* lightning = LightningBoltNode::create(false, k_boltWidth, k_boltSeconds, k_boltBranchDegrees);
    // The bolt runs from a random point on the top edge to another on the bottom edge, so it may
    // slant either way.
    lightning->init(top, screen.at({random::fraction(), 0.0f}));
    addChild(lightning, k_boltZ);
    lightning->runFlashAction();
}

void StormEffect::dryLensDrops(float dt) {
    for (Sprite* drop : lensDrops) {
        // The loss is the same for all sizes, so small drops vanish sooner: scale 0.75 lasts one
        // second, 0.375 half a second.
        drop->setScale(drop->getScale() - k_lensDryingPerSecond * dt);
        // Checked straight after shrinking, so a drop is never left at a zero or negative scale.
        if (drop->getScale() <= 0.0f) wetLens(drop);
    }
}

void StormEffect::moveStreaks(float dt) {
    const Rect screen = stage().getVisibleRect();
    for (const Streak& streak : streaks) {
        Vec2 place = streak.sprite->getPosition() - Vec2{streak.speed, streak.speed} * dt;
        // The axes wrap separately: a streak that leaves at the left returns at the right at the
        // same height, and one that leaves at the bottom returns at the top.
        if (place.x < screen.minX()) place.x = screen.maxX();
        if (place.y < screen.minY()) place.y = screen.maxY();
        streak.sprite->setPosition(place);
    }
}

void StormEffect::updateSplash(Splash& splash) {
    const Node* level = GraphicsManager::getInstance()->getTilesNode();
    // The order of the tests matters: startSplash is tried just for hidden splashes, so a playing
    // one keeps its place. A failed start is tried again at the next update.
    if (!level || (!splash.sprite->isVisible() && !startSplash(splash))) return;
    // Recomputed at each update, since the place is fixed in the level while the level may move
    // under this layer.
    splash.sprite->setPosition(convertToNodeSpace(level->convertToWorldSpace(splash.place)));
    // A new size at each update makes the splash flicker.
    splash.sprite->setScale(random::range(2.0f, 4.0f) * contentScale());
}

// Picks a random ground node and plays the splash there. It returns false, with the sprite still
// hidden, when there is no manager, path finder or ground, or when the chosen node is inactive.
bool StormEffect::startSplash(Splash& splash) {
    const GameObjectManager* manager = GameObjectManager::findInstance();
    const AStarPathFinder* paths = manager ? manager->getLevelGrid()->getPathFinder() : nullptr;
    if (!paths) return false;
    const auto& ground = paths->getPlatformerNodes();
    if (ground.empty()) return false;
    const AStarNode* node = ground[random::below(static_cast<int>(ground.size()))].get();
    if (!node->isActive()) return false;

    const Size edge = LevelGrid::s_tileEdge;
    // Half a tile below the node, and shifted sideways by up to a fifth of that half, so that
    // repeated hits on one node do not coincide.
    splash.place =
        toPixels(node->position - b2Vec2(random::range(-k_splashScatter, k_splashScatter) * edge.width, edge.height));
    splash.sprite->setVisible(true);
    // The final hide returns the splash to the pool; without it the sprite would never be started
    // again.
    splash.sprite->runAction(
        act::sequence({act::animate(k_splash.animation()), act::delay(k_splashLingerSeconds), act::hide()}));
    return true;
}
