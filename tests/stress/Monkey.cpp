/*
 * Plays the game with random input and now and then changes the world directly. playFrame() draws
 * keys and touches, hands them to the driver and lets one frame pass; meddle() is a separate step,
 * which does nothing unless a free player stands in a running level. Every event is a throw of the
 * same dice, so adding, removing or reordering a throw changes the rest of the run for a given
 * seed.
 */
#include "tests/stress/Monkey.h"

#include "GUI/scenes/LoadingScene.h"
#include "core/GameObjectManager.h"
#include "core/InputManager.h"
#include "engine/platform/Input.h"
#include "level/LevelGrid.h"
#include "level/LevelManager.h"
#include "player/Character.h"
#include "tests/drive/Driver.h"
#include "tests/stress/Isolation.h"

namespace {
// Every figure here is a mean number of frames between two such events.
struct KeyHabit {
    Key key;
    int press;
    int release;
};
// Left has a chance of 1 in 70 to be pressed in a frame and of 1 in 30 to be let go, so it is down
// for roughly 30 frames in 100.
constexpr KeyHabit k_habits[] = {{Key::Left, 70, 30}, {Key::Right, 50, 45}, {Key::Up, 90, 20},   {Key::Down, 120, 15},
                                 {Key::Jump, 25, 15}, {Key::Shoot, 15, 15}, {Key::Action, 40, 4}};
constexpr int k_pause = 1200;
// Takes the place of k_pause while the game is paused, so that a pause lasts about 40 frames and
// not 1200.
constexpr int k_resume = 40;
constexpr int k_background = 2000;
constexpr int k_touch = 150;
constexpr int k_lift = 6;
constexpr int k_drop = 400;
constexpr int k_gift = 500;
constexpr int k_heal = 100;
constexpr int k_death = 4000;
constexpr int k_save = 1500;
constexpr int k_continue = 4000;

constexpr int k_fingers = 2;
constexpr const char* k_gifts[] = {"PistolWeapon",
                                   "DoublePistolWeapon",
                                   "ShotgunWeapon",
                                   "MachineGunWeapon",
                                   "BazookaWeapon",
                                   "FlameThrowerWeapon",
                                   "GrenadeLauncherWeapon",
                                   "LaserGunWeapon",
                                   "JetPack",
                                   "Shield",
                                   "NightVisionGlasses",
                                   "OxygenHelmet",
                                   "Key"};

bool isPaused() {
    // Outside a level there is no world, which counts as not paused.
    const GameObjectManager* world = GameObjectManager::findInstance();
    return world && world->isInPause();
}

/// Null unless he is alive, on foot and free to move.
Character* freePlayer() {
    const GameObjectManager* world = GameObjectManager::findInstance();
    if (!world || !world->player || world->isInPause() || world->isGameFrozen()) return nullptr;
    const bool listening = InputManager::getInstance()->isInputEnabled() && !engine::input().isBlocked();
    return listening && !world->player->deadFlag && world->getEnemyTarget() == world->player ? world->player : nullptr;
}
}

void Monkey::playFrame() {
    pressKeys();
    touchScreen();
    // Keys change and a frame passes while the game is in the background, so it may come back to
    // other keys than it left with.
    if (dice.oneIn(k_background)) {
        driver.enterBackground();
        pressKeys();
        driver.runFrames(1);
        driver.enterForeground();
    }
    driver.runFrames(1);
    // Given once a frame, so the time limit applies to a single frame and a long trial is not
    // taken for a hang.
    showSignOfLife();
}

void Monkey::pressKeys() {
    for (const auto& [key, press, release] : k_habits) {
        // Released before pressed, so a key for which both are drawn ends the frame pressed.
        if (dice.oneIn(release)) driver.release(key);
        if (dice.oneIn(press)) driver.press(key);
    }
    // Each frame that does not press Pause lets go of it, so the key does not stay down as the
    // others do.
    dice.oneIn(isPaused() ? k_resume : k_pause) ? driver.press(Key::Pause) : driver.release(Key::Pause);
}

void Monkey::touchScreen() {
    for (int finger = 0; finger < k_fingers; ++finger) {
        // At 1 in 6 a frame, a touch lasts about six frames unless a new one moves the finger
        // first.
        if (dice.oneIn(k_lift)) driver.lift(finger);
        if (!dice.oneIn(k_touch)) continue;
        const DriverOptions& window = driver.getOptions();
        driver.touch(finger,
                     {static_cast<float>(dice.below(window.width)), static_cast<float>(dice.below(window.height))});
    }
}

void Monkey::meddle() {
    Character* player = freePlayer();
    // The player pointer is fetched anew on each call and not kept, since a level may end between
    // two frames.
    if (!player || driver.sceneName() != "MainLayer") return;
    if (dice.oneIn(k_drop)) dropSomewhere(*player);
    if (dice.oneIn(k_drop)) dropBesideSomething(*player);
    if (dice.oneIn(k_gift)) giveItem(*player);
    if (dice.oneIn(k_heal)) player->life = player->maxLife;
    if (dice.oneIn(k_save)) LevelManager::getInstance()->saveGame();
    if (dice.oneIn(k_death)) player->kill(nullptr);
    // Comes last, so that nothing here uses the player once a saved game has been asked for.
    if (dice.oneIn(k_continue)) LoadingScene::loadGame();
}

void Monkey::dropSomewhere(Character& player) {
    std::vector<b2Vec2> places;
    for (const LevelNode& cell : GameObjectManager::getInstance()->getLevelGrid()->nodes) {
        if (cell.walkable) places.emplace_back(cell.x, cell.y);
    }
    // Each walkable cell is equally likely; in a level without one he stays where he is.
    if (!places.empty()) player.setLocalPos(dice.pick(places), true);
}

void Monkey::dropBesideSomething(Character& player) {
    const GameObjectManager& world = *GameObjectManager::getInstance();
    // With 40 objects of one class and a single one of another, either class is drawn half of the
    // time.
    std::map<std::string_view, std::vector<b2Vec2>> placesByClass;  // so that the rare get their turn
    for (const GameObject* object : world.getObjects()) {
        const LevelNode* cell = world.getLevelGrid()->getNodeFromPosition(object->getWorldPos());
        // Takes the position of the cell and not of the object, and skips blocked cells, so that
        // he is not put into a wall.
        if (object->enable && cell && !cell->blocked)
            placesByClass[object->getClassName()].emplace_back(cell->x, cell->y);
    }
    if (placesByClass.empty()) return;
    // First a class, then a place within it. No list can be empty, because an entry is made
    // together with its first place.
    player.setLocalPos(dice.pick(std::next(placesByClass.begin(), dice.below(placesByClass.size()))->second), true);
}

void Monkey::giveItem(Character& player) {
    // Appears where he stands, so he need not find his way to it.
    GameObjectManager::getInstance()->createObject(std::string(dice.pick(k_gifts)), player.getWorldPos());
}
