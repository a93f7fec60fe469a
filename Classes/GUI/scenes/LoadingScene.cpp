#include "GUI/scenes/LoadingScene.h"

#include <limits>

#include "GUI/Widgets.h"
#include "app/GameOptions.h"
#include "core/FadeMusicManager.h"
#include "core/GraphicsManager.h"
#include "core/InputManager.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Files.h"
#include "engine/scene/Specimens.h"
#include "graphics/effects/FluidRTT.h"
#include "level/LevelManager.h"
#include "level/MainLayer.h"

using namespace engine;

namespace {
constexpr int k_behindEverything = std::numeric_limits<int>::min();

/// Draws the level unseen as it starts, then with a drop of each liquid, so that the liquids' pictures and the screen
/// that lays them on the level are drawn in each of their states too.
void drawUnseenDryAndWet(Scene* level) {
    stage().drawUnseen(level);
    FluidRTT* liquids = GraphicsManager::getInstance()->getFluidRenderTexture();
    if (!liquids) return;
    liquids->showSpecimens(true);
    stage().drawUnseen(level);
    liquids->showSpecimens(false);
}
}

void LoadingScene::loadLevel(const std::string& levelName, bool campaign, const std::string& spawnPointName,
                             bool keepPosition, const b2Vec2& position, bool fade) {
    LevelManager::getInstance()->campaign = campaign;
    Scene* scene = Scene::createWith(make<LoadingScene>(levelName, spawnPointName, keepPosition, position));
    stage().popToRootScene();  // it is the level that ends, not a cinematic over it
    stage().replaceScene(fade ? make<LoadingTransitionFade>(scene) : scene);
}

void LoadingScene::loadGame() {
    loadLevel("", true);
}

void LoadingScene::reloadLevel() {
    loadLevel(LevelManager::getInstance()->getCurrentMission().map, false);
}

void LoadingScene::loadInChapter(int chapter, int mission) {
    LevelManager::getInstance()->chapterIndex = chapter;
    LevelManager::getInstance()->missionIndex = mission;
    reloadLevel();
}

LoadingScene::LoadingScene(std::string levelName, std::string spawnPointName, bool keepPosition, const b2Vec2& position)
    : levelName(std::move(levelName)),
      spawnPointName(std::move(spawnPointName)),
      keepPosition(keepPosition),
      position(position) {
    if (GameOptions::s_musicActive) FadeMusicManager::stopBackgroundMusic();
    if (GameOptions::s_soundActive) audio::stopAllEffects();

    addChild(ColorLayer::create({0, 0, 0, 255}));
    Label* label = gui::addAt(this, gui::createLabel("LOADING...", gui::FontSize::Big), k_anchorCenter);
    gui::scaleToWidth(label, stage().getVisibleSize().width / 2.0f);
    scheduleUpdate();
}

void LoadingScene::update(float) {
    if (!LoadingTransitionFade::s_destroyed) return;
    unscheduleUpdate();
    InputManager::getInstance()->reset();
    specimens::clear();
    files::purgeLookupCache();
    textures::purgeUnused();
    animations::purgeUnused();
    frames::purgeUnused();
    audio::purgeEffects();
    engine::Scene* level = MainLayer::scene(levelName, spawnPointName, keepPosition, position);
    // Behind the loading screen, not in the level's first frames. What it has loaded for its fights is drawn too,
    // where effects appear: behind the terrain, which tests depth there, among the objects, and on the screen.
    Node* tiles = GraphicsManager::getInstance()->getTilesNode();
    Node* screen = GraphicsManager::getInstance()->getMainLayer();
    specimens::drawAt({{tiles, k_behindEverything}, {tiles, 0}, {screen, 0}}, [level] { drawUnseenDryAndWet(level); });
    gui::fadeToScene(level);
}
