/*
 * Builds a playable level and then runs it frame by frame. The level is drawn off screen into a
 * render texture, and one full-view sprite shows that texture through a material that also samples
 * the light map and the liquids. Construction follows a strict order: render targets, then
 * materials, then the liquids' texture, then the map loader, whose results feed the backgrounds,
 * tile layers and camera. After that, update() advances the world, a small state machine (playing,
 * lost, won, results), the camera and the explosion flash. visit() settles the material just
 * before drawing.
 */
#include "level/MainLayer.h"

#include <functional>

#include "GUI/Widgets.h"
#include "GUI/hud/HudLayer.h"
#include "GUI/scenes/LoadingScene.h"
#include "GUI/scenes/MainMenu.h"
#include "app/GameOptions.h"
#include "core/FadeMusicManager.h"
#include "core/GameObjectManager.h"
#include "core/GraphicsManager.h"
#include "core/Profile.h"
#include "core/Sound.h"
#include "core/Units.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/platform/Files.h"
#include "engine/scene/Stage.h"
#include "engine/tilemap/TileMap.h"
#include "graphics/GLESRenderer.h"
#include "graphics/InfiniteParallaxNode.h"
#include "graphics/LevelPicture.h"
#include "graphics/RenderCommandNodes.h"
#include "graphics/ShaderSprites.h"
#include "graphics/TerrainOcclusion.h"
#include "graphics/effects/BkgLayer.h"
#include "graphics/effects/Effects.h"
#include "graphics/effects/FluidRTT.h"
#include "graphics/lighting/GodRayEffect.h"
#include "graphics/lighting/ShadowRTT.h"
#include "graphics/weather/WeatherSystem.h"
#include "level/LevelLoader.h"
#include "level/LevelManager.h"
#include "level/RoomManager.h"
#include "player/Character.h"
#include "player/items/AmmoItem.h"
#include "player/items/Item.h"
#include "player/projectiles/BulletsPool.h"
#include "scripting/ScriptManager.h"
#include "world/Room.h"
#include "world/explosions/ExplosionManager.h"

using engine::Sprite;
using engine::stage;
using engine::Vec2;
namespace act = engine::act;

namespace {

// Drawing order within this layer,
enum { k_lightMapZ = -1, k_levelPictureZ = 0, k_fluidZ = 1, k_mainSpriteZ = 7, k_hudZ = 12, k_flashZ = 14 };
// within the level's picture,
enum { k_terrainOcclusionZ = -5, k_bkgLayerZ = -4, k_tilesNodeZ = 1 };
// within its background,
enum { k_farPictureZ = -1, k_alphaClearerZ = 0, k_parallaxZ = 2, k_weatherZ = 3 };
// and within the tiles node.
enum { k_tileLayerZ = -2, k_foregroundZ = 3 };

// Joined to a picture's name with nothing in between, so a level asking for "X.png" loads
// "bkgs/blurredX.png". Prefetching and showing must both use it, or the decoded picture would not
// be the one shown.
constexpr const char* k_backgroundPrefix = "bkgs/blurred";
constexpr Vec2 k_parallaxRatio{0.3f, 1.0f};
constexpr float k_traceThreshold = 0.05f;
constexpr float k_backgroundTilesScale = 0.75f;
constexpr float k_backgroundTilesLag = 0.2f;
constexpr float k_thermalContrast = 0.4f;

constexpr float k_irisDelay = 2.0f;  // seconds
// Counted from the same moment as k_irisDelay, the start of GAME_OVER, so the closing effect has 4
// - 2 = 2 seconds before the restart.
constexpr float k_restartDelay = 4.0f;
constexpr float k_resultsDelay = 2.0f;

constexpr const char* k_explosionSound = "sounds/Explosion5.wav";
constexpr float k_explosionSoundGap = 1.0f;
constexpr int k_flashStartOpacity = 128;
constexpr int k_flashPeakOpacity = 200;
constexpr float k_flashRiseSeconds = 0.1f;
constexpr float k_flashFallSeconds = 0.2f;

// What every level shows, decoded on other threads while its map is read and its path graph built.
constexpr std::array k_levelAtlases{gui::k_gameAtlas, "effects/effects.plist", gui::k_menuAtlas,
                                    "DialogBox/presets.plist"};
constexpr const char* k_sidearm = "PistolWeapon";  // which the levels' scripts hand out as they start
constexpr std::array k_levelPictures{"gameOverMask.png", "noise_1024.png"};

// The order matters as well as the names: setVisualLevel() tests a range, from
// NoBackgroundsOrFluids up to but not including NoWeather, which is levels 1 to 3.
enum VisualLevel { NoBackgroundsOrFluids = 1, NoGodRays, NoLights, NoWeather, NoBackgroundTiles };

// A mission's name, or a name given explicitly, passes through untouched. Only a campaign without
// a name asks for the saved level, and the first map stands in when no asset is found for it.
std::string chooseMap(const std::string& level) {
    LevelManager* levels = LevelManager::getInstance();
    if (!levels->campaign || !level.empty()) return level;
    levels->loadCurrentLevelName();
    const bool usable = !engine::files::findAsset(levels->currentLevel).empty();
    return usable ? levels->currentLevel : LevelManager::k_firstLevel;
}

ScreenLook screenLook(const std::string& name, const std::string& vertexFile = {}) {
    const auto material = [&](const std::string& key, const std::string& definitions) {
        return engine::Material::create(engine::programs::get(key, name + ".frag", vertexFile, definitions));
    };
    // Both materials come from the same fragment file. The second needs a key of its own, since
    // its program is built with NO_LIQUIDS defined: "MainSprite" gives the keys "MainSprite" and
    // "MainSpriteWithoutLiquids".
    return {material(name, {}), material(name + "WithoutLiquids", "#define NO_LIQUIDS")};
}

void changeBoth(const ScreenLook& look, const std::function<void(engine::Material&)>& change) {
    change(*look.wet);
    change(*look.dry);
}

Sprite* backgroundSprite(const std::string& name) {
    Sprite* sprite = Sprite::create(k_backgroundPrefix + name);
    sprite->getTexture()->setFilter(engine::Filter::Nearest);
    return sprite;
}

/// Traces the picture on the worker that decodes it for its texture; a missing or broken one is left for the
/// texture to report.
std::shared_future<engine::SpriteMesh> traceAhead(const std::string& name) {
    return engine::textures::prefetch(k_backgroundPrefix + name, [](const engine::Image* picture) {
        return engine::SpriteMesh::trace(picture ? *picture : engine::Image(), k_traceThreshold);
    });
}

/// Two copies of a picture that take turns to fill the view.
engine::Node* createParallax(const std::string& name, float scale, const engine::SpriteMesh& mesh) {
    auto* parallax = InfiniteParallaxNode::create();
    parallax->setAnchorPoint(engine::k_anchorCenter);
    for (const float copy : {0.0f, -1.0f}) {
        Sprite* sprite = backgroundSprite(name);
        sprite->setMesh(mesh);
        sprite->setScale(scale);
        // The second copy sits exactly one scaled width to the left, so the two meet without a
        // gap: a picture 400 wide at scale 2 is placed at 0 and at -800. Both get the same ratio,
        // which keeps them together as they scroll.
        parallax->addParallaxChild(sprite, 0, k_parallaxRatio, {copy * sprite->getContentSize().width * scale, 0.0f});
    }
    return parallax;
}

// Takes the caller's reference itself, so the node leaves the scene and the member ends up null. A
// null one is accepted, which lets setBkg() run before there has been any background.
void discard(engine::Ref<engine::Node>& node) {
    if (node) node->removeFromParent();
    node.reset();
}

void restartLevel() {
    if (LevelManager::getInstance()->campaign) {
        // The empty name stands for the saved campaign level, which chooseMap() looks up again.
        LoadingScene::loadLevel("", /*campaign=*/true, "", /*keepPosition=*/true, b2Vec2_zero, /*fade=*/true);
    } else {
        LoadingScene::reloadLevel();
    }
}

}

engine::Scene* MainLayer::scene(const std::string& level, const std::string& spawnName, bool keepPosition,
                                const b2Vec2& position) {
    MainLayer* layer = create(level, spawnName, keepPosition, position);
    return layer ? engine::Scene::createWith(layer) : MainMenu::scene();
}

MainLayer* MainLayer::create(const std::string& level, const std::string& spawnName, bool keepPosition,
                             const b2Vec2& position) {
    // Started before the map is opened, so that the workers decode while this thread reads the
    // file. The constructor later collects the same atlases with addAtlas().
    for (const char* atlas : k_levelAtlases) engine::frames::prefetchAtlas(atlas);
    for (const char* picture : k_levelPictures) engine::textures::prefetch(picture);
    const std::string file = chooseMap(level);
    engine::TileMap* map = LevelLoader::openMap(file);
    if (!map) return nullptr;
    // Read straight from the map's properties, because the loader that normally provides these
    // names runs only in the constructor.
    for (const char* layer : {"backgroundImageBack", "backgroundImageFront"}) {
        const std::string picture = map->getProperty(layer).asString();
        if (!picture.empty()) engine::textures::prefetch(k_backgroundPrefix + picture);
    }
    // Written only once the map has opened, so a name given for a map that fails to open does not
    // become the campaign's current level.
    if (LevelManager* levels = LevelManager::getInstance(); levels->campaign) levels->currentLevel = file;
    return engine::make<MainLayer>(map, spawnName, keepPosition, position);
}

MainLayer::MainLayer(engine::TileMap* map, const std::string& spawnName, bool keepPosition, const b2Vec2& position) {
    // The HUD's first pictures are in the game atlas.
    for (const char* atlas : k_levelAtlases) engine::frames::addAtlas(atlas);
    // The filter belongs to the texture, so other frames cut from the same one are also drawn
    // without smoothing.
    if (engine::SpriteFrame* splat = engine::frames::get("rainSplat0.png")) {
        splat->getTexture()->setFilter(engine::Filter::Nearest);
    }
    preloadEffects();
    BulletsPool::preload();
    AmmoItem::preload();
    GameObjectManager::preloadObject(k_sidearm);
    engine::audio::preloadEffect(k_explosionSound);
    engine::audio::preloadEffect(Item::k_pickUpSound);
    hud = HudLayer::create();
    addChild(hud, k_hudZ);
    // These calls depend on one another. createMainSprite() reads both render targets,
    // registerNodes() publishes the sprite it made, and createFluidTexture() hands its texture to
    // materials that must exist by then.
    createRenderTargets();
    createMainSprite();
    registerNodes();
    createFluidTexture();
    // Subscribed before the map is loaded, so that glasses put on the player during loading
    // already switch the thermal view on.
    playerEquips = Character::s_onPlayerEquip.subscribe([this](Item* item, bool on) { onPlayerEquip(item, on); });

    LevelLoader loader;
    loader.loadMap(map, GameObjectManager::getInstance()->world, spawnName, keepPosition, position);
    if (!loader.backgroundMusic.empty() && GameOptions::s_musicActive) {
        FadeMusicManager::fadeInBackgroundMusic(loader.backgroundMusic, /*loop=*/true);
    }
    // Must come before startCamera(), which takes its first scale from this zoom.
    GraphicsManager::getInstance()->setLevelZoom(loader.levelZoom);
    // Comes before addBackground() so that the traces are already under way when a background is
    // asked for. setBkg() would otherwise start one and wait out its whole length.
    prepareBackgrounds(loader);
    addBackground(loader);
    addTileLayers(loader);
    addWeather();
    addFlash();
    scheduleUpdate();
    startCamera();
}

MainLayer::~MainLayer() {
    // The callbacks capture this layer. They are cancelled before the game objects are torn down,
    // so that nothing raised on the way can call into a layer that is being destroyed.
    playerEquips.cancel();
    playerVisits.cancel();
    GameObjectManager::destroyInstance();
}

void MainLayer::createRenderTargets() {
    const engine::Rect visible = stage().getVisibleRect();
    renderer = std::make_unique<GLESRenderer>();
    b2World* world = GameObjectManager::getInstance()->world;

    mainRenderTexture = engine::RenderTexture::create(visible.size);
    mainRenderTexture->addDepthBuffer();
    mainRenderTexture->setAutoDraw(true);
    // The texture's own sprite stays hidden because mainSprite presents the picture. The light map
    // (-1), this target (0) and the liquids (1) are ordered below mainSprite (7), so they are
    // drawn before it samples them.
    mainRenderTexture->getSprite()->setVisible(false);
    mainRenderTexture->setPosition(visible.center());
    addChild(mainRenderTexture, k_levelPictureZ);
    tilesNode = engine::ParticleSpace::create();
    mainRenderTexture->addChild(tilesNode, k_tilesNodeZ);

    shadowRenderTexture = ShadowRTT::create(visible.size, world, renderer.get());
    shadowRenderTexture->getSprite()->setVisible(false);
    shadowRenderTexture->setPosition(visible.center());
    addChild(shadowRenderTexture, k_lightMapZ);
}

void MainLayer::createMainSprite() {
    plainLook = screenLook("MainSprite");
    godRaysLook = screenLook("MainSpriteGodRays", "MainSpriteGodRays.vert");
    thermalLook = screenLook("MainSpriteThermal", "MainSpriteThermal.vert");
    // Every look gets the light map now, so switching between looks later is just a change of
    // material. This is why createRenderTargets() has to run first.
    setOnAllMaterials("u_lightmap", *shadowRenderTexture);

    engine::Texture* noise = engine::textures::get("effects/thermalVision/noise.jpg");
    noise->setFilter(engine::Filter::Nearest);
    // Repeating lets the shader sample outside 0 to 1 and still find noise there.
    noise->setWrap(engine::Wrap::Repeat);
    changeBoth(thermalLook, [noise](engine::Material& material) {
        material.set("u_contrast", k_thermalContrast);
        material.set("u_maskTex", engine::textures::get("effects/thermalVision/mask.jpg"));
        material.set("u_noiseTex", noise);
    });

    mainSprite = LevelPicture::create(mainRenderTexture->getTexture());
    // Alpha in this picture marks the sky and is not opacity. With blending on, the sky's pixels
    // would mix with whatever was drawn behind the sprite.
    mainSprite->setBlend(engine::k_blendOff);
    // A render texture keeps its rows from the bottom up, so without the flip the level would
    // appear upside down.
    mainSprite->setFlippedY(true);
    mainSprite->setPosition(stage().getVisibleCenter());
    addChild(mainSprite, k_mainSpriteZ);
    // The liquids' texture does not exist yet, so this picks the wet version. visit() chooses
    // again before each drawing.
    chooseMaterial();
}

// Runs before the loader and the camera. The camera, for one, reaches the tiles node only through
// GraphicsManager, as do the free functions that move the view. The liquids' texture is registered
// separately, since it is made later.
void MainLayer::registerNodes() {
    GraphicsManager* graphics = GraphicsManager::getInstance();
    graphics->setMainSprite(mainSprite.get());
    graphics->setMainLayer(this);
    graphics->setHudLayer(hud.get());
    graphics->setTilesNode(tilesNode.get());
    graphics->setMainRenderTexture(mainRenderTexture.get());
    graphics->setDebugRenderer(renderer.get());
    graphics->setShadowRenderTexture(shadowRenderTexture.get());
}

// Uses 4 bits a channel, 16 bits a pixel, which is half the memory of an 8-bit format. It follows
// createMainSprite() because the texture is set on the materials made there.
void MainLayer::createFluidTexture() {
    fluidRenderTexture = FluidRTT::create(stage().getVisibleSize(), engine::PixelFormat::RGBA4444);
    fluidRenderTexture->getSprite()->setVisible(false);
    fluidRenderTexture->setPosition(stage().getVisibleCenter());
    addChild(fluidRenderTexture, k_fluidZ);
    setOnAllMaterials("u_fluidTexture", *fluidRenderTexture);
    GraphicsManager::getInstance()->setFluidRenderTexture(fluidRenderTexture.get());
}

// Entering a room shows its pictures at once: they are decoded, and the front one traced, while the level loads.
void MainLayer::prepareBackgrounds(const LevelLoader& loader) {
    // The level's own pair goes first, then one pair for each room. Names may repeat or be empty;
    // the loop below deals with both.
    std::vector<std::pair<std::string, std::string>> pictures{
        {loader.backgroundImageBack, loader.backgroundImageFront}};
    for (const Room* room : RoomManager::getInstance()->getRooms())
        pictures.emplace_back(room->getBackgroundNameBack(), room->getBackgroundNameFront());
    for (const auto& [back, front] : pictures) {
        // A background is shown only with both.
        if (back.empty() || front.empty()) continue;
        engine::textures::prefetch(k_backgroundPrefix + back);
        // Kept by name, so three rooms that share a front picture cost a single trace, and later
        // calls of setBkg() reuse it.
        if (!tracedFronts.contains(front)) tracedFronts[front] = traceAhead(front);
    }
}

void MainLayer::addBackground(const LevelLoader& loader) {
    GraphicsManager::getInstance()->setBkgColor(loader.bkgColor.withAlpha(1.0f));
    // Alpha is forced to 1 because alpha 0 means sky. Wherever nothing is drawn over the clear
    // colour, it is then lit like the rest of the level.
    mainRenderTexture->setClearColor(loader.bkgColor.withAlpha(1.0f));

    bkgLayer = BkgLayer::create(tilesNode);
    bkgLayer->setPosition(-stage().getVisibleOrigin());
    mainRenderTexture->addChild(bkgLayer, k_bkgLayerZ);
    GraphicsManager::getInstance()->setBkgLayer(bkgLayer.get());
    // Last, because showing a background adds nodes to bkgLayer, which must exist and be
    // registered by then.
    RoomManager::getInstance()->setBkg(loader.backgroundImageBack, loader.backgroundImageFront);
}

void MainLayer::addTileLayers(const LevelLoader& loader) {
    // Moves a layer from the map into tilesNode, so that it scrolls and zooms with the camera. The
    // background and foreground may be absent. The main tiles may not, since they are used
    // directly further down.
    const auto add = [this](engine::Node* layer, float scale, int z) {
        if (!layer) return;
        // Without clean-up, since the layer is only changing parents and goes on being used.
        layer->removeFromParent(/*cleanUp=*/false);
        layer->setScale(scale * engine::contentScale());
        tilesNode->addChild(layer, z);
    };
    // One hidden in the map stays hidden whatever the visual level.
    if (loader.background && loader.background->isVisible()) backgroundTiles = loader.background;
    add(loader.background, k_backgroundTilesScale, k_tileLayerZ);
    add(loader.tiles, 1.0f, k_tileLayerZ);
    add(loader.foreground, 1.0f, k_foregroundZ);
    // At -1 the node comes ahead of children ordered 0 and up, so blending is already off when
    // they are drawn.
    loader.tiles->addChild(BlendNode::create(engine::k_blendOff), -1);
    // What the terrain paints over, from the far picture to the background tiles, is not shaded at all.
    mainRenderTexture->addChild(TerrainOcclusion::create(loader.tiles), k_terrainOcclusionZ);

    GraphicsManager::getInstance()->setForegroundLayer(loader.foreground);
    GraphicsManager::getInstance()->setForegroundShaded(true);
}

// Needs bkgLayer, so it must follow addBackground(). At its place in the order the rain or snow
// falls in front of the parallax picture but behind the tiles.
void MainLayer::addWeather() {
    engine::Node* weather = WeatherSystem::getInstance()->getWeatherNode();
    weather->setPosition(-stage().getVisibleCenter());
    bkgLayer->addChild(weather, k_weatherZ);

    // The rays cover the whole design area, of which the screen shows the middle.
    const engine::Size window = stage().getWindowSize();
    const engine::Size visible = stage().getVisibleSize();
    changeBoth(godRaysLook, [&](engine::Material& material) {
        material.set("u_godRaysTexture", GraphicsManager::getInstance()->getGodRaysEffect()->getTexture());
        // The share of the design area that is on screen, by axis: a window of 1000 by 600 of
        // which 1000 by 500 is visible gives (1, 0.83).
        material.set("u_visiblePart", Vec2{visible.width / window.width, visible.height / window.height});
    });
}

void MainLayer::addFlash() {
    const engine::Size visible = stage().getVisibleSize();
    flashSprite = Sprite::createWithFrame("white.png");
    const engine::Size size = flashSprite->getContentSize();
    // Stretches the small white frame over the view: one 8 pixels wide needs a scale of 100 to
    // fill 800. It is ordered above the HUD, so the flash covers that too.
    flashSprite->setScale(visible.width / size.width, visible.height / size.height);
    flashSprite->setPosition(stage().getVisibleCenter());
    flashSprite->setVisible(false);
    addChild(flashSprite, k_flashZ);
}

void MainLayer::startCamera() {
    camera.setTarget(GameObjectManager::getInstance()->player);
    GraphicsManager::getInstance()->setCamera(&camera);
    // Gives the camera the level's zoom and a first position without waiting for a room. A null
    // room leaves roomZoomPending set, so the first real room can still bring its own zoom.
    onPlayerVisits(nullptr);
    playerVisits = Room::s_onPlayerVisits.subscribe([this](Room* room) { onPlayerVisits(room); });
}

void MainLayer::update(float dt) {
    stateTime += dt;
    GameObjectManager* objects = GameObjectManager::getInstance();
    if (!objects->isInPause() && state != RESULTS) {
        // The world moves before the state is examined, so a death or a last boss falling in this
        // step is noticed in the same frame.
        objects->updateWorld(dt);
        if (state == PLAYING) {
            updatePlaying();
        } else if (state == GAME_OVER) {
            updateGameOver();
        } else if (stateTime > k_resultsDelay) {
            setState(RESULTS);
        }
    }
    // Runs in pause and on the results screen too, and after the world, so it follows where the
    // target is now and not where it was a frame ago.
    camera.updatePos(dt);
    if (backgroundTiles) {
        // Cancels a fifth of the scrolling, which makes these tiles look farther away. With the
        // tiles node at -1000 and scale 1, the layer is put at +200 and appears to have moved 800.
        // Dividing by the scale keeps that share at other zooms: at scale 2 it gets 100, which is
        // again 200 on screen.
        backgroundTiles->setPosition(-tilesNode->getPosition() / tilesNode->getScale() * k_backgroundTilesLag);
    }
    // Must stay after camera.updatePos(). The camera reads the exploding flag to start a shake,
    // and this call clears it.
    flashAfterExplosion(dt);
}

void MainLayer::updatePlaying() {
    const GameObjectManager* objects = GameObjectManager::getInstance();
    LevelManager* levels = LevelManager::getInstance();
    // Stored before the checks below, so a mission that ends in this update already has its final
    // time when missionCompleted() runs.
    if (!levels->campaign) levels->levelTime = objects->gameTime;

    // Clears the camera's target on purpose, which also stops it from looking for a replacement.
    // The view then stays where the player was lost.
    if (!objects->player) camera.setTarget(nullptr);
    // Losing is tested before winning, so a player who dies in the same step as the last boss gets
    // GAME_OVER.
    if (!objects->player || objects->player->life <= 0.0f) {
        setState(GAME_OVER);
    } else if (!levels->campaign && objects->bosses.empty()) {
        setState(MISSION_COMPLETED);
    }
}

void MainLayer::updateGameOver() {
    // The longer delay is tested first. Up to 2 seconds nothing happens, from 2 to 4 the closing
    // effect starts once, and past 4 the level restarts.
    if (stateTime > k_restartDelay) {
        restartLevel();
        // Resets the clock, so the restart is not requested again on each frame until the new
        // scene takes over. If this layer still runs with a dead player, it re-enters GAME_OVER
        // and counts four seconds anew.
        setState(PLAYING);
    } else if (stateTime > k_irisDelay && !std::exchange(gameOverEffectStarted, true)) {
        const GameObject* target = getEnemyTarget();
        const Vec2 centre =
            target ? engine::transformPoint(getLevelToScreenTransform(), toPixels(target->getWorldPos())) : Vec2{};
        hud->startGameOverEffect(centre, std::max(stage().getWindowSize().width, stage().getWindowSize().height));
    }
}

// Asking for the current state changes nothing, so the clock keeps running and the entry actions
// are not repeated. State and clock are set before enterState(), so whatever it calls already sees
// the new state.
void MainLayer::setState(GAME_STATES newState) {
    if (newState == state) return;
    state = newState;
    stateTime = 0.0f;
    enterState(newState);
}

// What happens once on entering a state; PLAYING needs nothing. A running cutscene is ended when
// the player loses, so it does not carry on over the game-over sequence.
void MainLayer::enterState(GAME_STATES entered) {
    if (entered == GAME_OVER) {
        if (ScriptManager::getInstance()->getCutsceneMode()) ScriptManager::getInstance()->skipCutSceneMode();
    } else if (entered == MISSION_COMPLETED) {
        LevelManager::getInstance()->missionCompleted();
    } else if (entered == RESULTS) {
        hud->showVictoryMenu();
    }
}

void MainLayer::flashAfterExplosion(float dt) {
    timeSinceExplosionSound += dt;
    ExplosionManager* explosions = GameObjectManager::getInstance()->getExplosionManager();
    if (!explosions->isExploding()) return;
    // Consumes the flag: however many explosions raised it since the last frame, they share one
    // flash.
    explosions->setExploding(false);

    // An earlier flash may still be fading, and its final hide would cut the new one short. The
    // new flash lasts 0.1 + 0.2 = 0.3 seconds.
    flashSprite->stopAllActions();
    flashSprite->setVisible(true);
    flashSprite->setOpacity(k_flashStartOpacity);
    flashSprite->runAction(act::sequence(
        {act::fadeTo(k_flashRiseSeconds, k_flashPeakOpacity), act::fadeOut(k_flashFallSeconds), act::hide()}));
    // The flash comes every time but the sound is held back. Of explosions at 5.0, 5.6 and 6.2
    // seconds, the first and third are heard and the second is not. The timer restarts only when
    // the sound is really played.
    if (GameOptions::s_soundActive && timeSinceExplosionSound > k_explosionSoundGap) {
        playSound(k_explosionSound);
        timeSinceExplosionSound = 0.0f;
    }
}

void MainLayer::activeGodRays(bool on) {
    godRaysOn = on;
    chooseMaterial();
}

void MainLayer::activeThermalVision(bool on) {
    thermalVisionOn = on;
    chooseMaterial();
}

// The liquids change after all the updates, so the choice waits until the level is drawn.
void MainLayer::visit(engine::Renderer& renderer, const engine::Mat4& parentTransform) {
    chooseMaterial();
    Layer::visit(renderer, parentTransform);
}

void MainLayer::chooseMaterial() {
    const ScreenLook& look = thermalVisionOn ? thermalLook : godRaysOn ? godRaysLook : plainLook;
    // Without a liquids' texture the wet version is used, which happens while the constructor is
    // still building. The dry one spares the shader the liquids when there are none.
    const bool dry = fluidRenderTexture && fluidRenderTexture->isEmpty();
    mainSprite->setMaterial(dry ? look.dry : look.wet);
}

// Materials hold on to the texture given here, so a render target that is replaced must be set on
// all of them again.
void MainLayer::setOnAllMaterials(const std::string& uniform, const engine::RenderTexture& source) {
    for (const ScreenLook* look : {&plainLook, &thermalLook, &godRaysLook}) {
        changeBoth(*look, [&](engine::Material& material) { material.set(uniform, source.getTexture()); });
    }
}

void MainLayer::onPlayerEquip(Item* item, bool equipped) {
    if (item->getClassName() == "NightVisionGlasses") activeThermalVision(equipped);
}

void MainLayer::onPlayerVisits(Room* room) {
    // Only the first real room sets the scale outright. Null keeps the request open, and after a
    // room has been seen later visits return here.
    if (!roomZoomPending) return;
    roomZoomPending = room == nullptr;
    const bool hasZoom = room && room->getZoom() > 0.0f;
    camera.resetScale(hasZoom ? room->getZoom() : GraphicsManager::getInstance()->getLevelZoom());
    // With no time elapsed the easing adds nothing, so the view is placed at exactly the scale
    // just set.
    camera.updatePos(0.0f);
}

void MainLayer::setBkg(const std::string& back, const std::string& front) {
    // The camera moves the registered parallax node on each update, so the registration goes
    // before the node does.
    GraphicsManager::getInstance()->setParallaxNode(nullptr);
    for (auto* node : {&farBackground, &alphaClearer, &parallaxNode}) discard(*node);
    // A front picture is not shown on its own, because it takes its scale from the far one.
    if (back.empty()) return;

    // Alpha 0 marks the sky, which the lights leave alone and the god rays shine through. The far picture writes it
    // as it fills the view; while that picture is hidden, the alpha is cleared instead.
    Sprite* far = backgroundSprite(back);
    gui::scaleToCover(far, stage().getVisibleSize());
    far->setBlend(engine::k_blendOff);
    far->setMaterial(engine::Material::shared(engine::programs::get("SkyProgram", "Sky.frag")));
    farBackground = far;
    bkgLayer->addChild(far, k_farPictureZ);
    alphaClearer = ClearAlphaNode::create(0.0f);
    alphaClearer->setVisible(false);
    bkgLayer->addChild(alphaClearer, k_alphaClearerZ);
    if (front.empty()) return;

    // Covers a front picture that neither the level nor its rooms had announced.
    if (!tracedFronts.contains(front)) tracedFronts[front] = traceAhead(front);
    // get() waits here if the worker has not finished tracing. The shared future stays in the map,
    // so coming back to this background costs no new trace.
    parallaxNode = createParallax(front, far->getScale(), tracedFronts[front].get());
    bkgLayer->addChild(parallaxNode, k_parallaxZ);
    GraphicsManager::getInstance()->setParallaxNode(parallaxNode.get());
}

void MainLayer::setVisualLevel(int level) {
    const auto show = [](engine::Node* node, bool visible) {
        // Any of these may be null, for instance when the level has no background or its
        // background tiles were hidden in the map.
        if (node) node->setVisible(visible);
    };
    show(farBackground, level != NoBackgroundsOrFluids);
    show(alphaClearer, level == NoBackgroundsOrFluids);
    show(parallaxNode, level != NoBackgroundsOrFluids);
    show(fluidRenderTexture, level != NoBackgroundsOrFluids);
    show(fluidRenderTexture->getSprite(), level != NoBackgroundsOrFluids);
    show(shadowRenderTexture, level != NoLights);
    show(shadowRenderTexture->getSprite(), level != NoLights);
    show(mainRenderTexture->getSprite(), level == NoLights);
    // Level 1 leaves the god rays as they were. Other values switch them on, except level 2, which
    // switches them off.
    if (level != NoBackgroundsOrFluids) activeGodRays(level != NoGodRays);

    // Levels 1 to 3 end here and leave the weather and the background tiles as an earlier call set
    // them. Level 4 then hides only the weather, level 5 only the tiles, and a value such as 0
    // shows both.
    if (level >= NoBackgroundsOrFluids && level < NoWeather) return;
    show(WeatherSystem::getInstance()->getWeatherNode(), level != NoWeather);
    if (level != NoWeather) show(backgroundTiles, level != NoBackgroundTiles);
}
