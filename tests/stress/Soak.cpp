#include <malloc.h>
#include <stdlib.h>

#include <iostream>

#include "core/GameObjectManager.h"
#include "core/InputManager.h"
#include "core/Sound.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Stage.h"
#include "level/LevelManager.h"
#include "tests/stress/Monkey.h"
#include "tests/stress/Stress.h"

// Only there under AddressSanitizer, whose heap the C library does not see.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

using engine::concat;

namespace {
constexpr const char* k_languages[] = {"en", "fr", "it", "de", "es", "ru", "ko", "ja", "zh", "zh_TW", "en"};
constexpr int k_largeWindowEvery = 7;  // trials; it has another content scale, but is slow

// Frames.
constexpr int k_longestAbsence = 600;
constexpr int k_longestHelplessness = 7200;
constexpr int k_settling = 120;
constexpr int k_visit = 90;

constexpr std::size_t k_heapTolerance = 1 << 20;

bool isPlayerHelpless() {
    const GameObjectManager* world = GameObjectManager::findInstance();
    return world && (world->isGameFrozen() || !InputManager::getInstance()->isInputEnabled());
}

bool isPaused() {
    const GameObjectManager* world = GameObjectManager::findInstance();
    return world && world->isInPause();
}

void requireNoLoop(const char* when) {
    for (const std::string& file : engine::audio::getLoopingEffects()) require(false, file + " still loops " + when);
}

void requireEveryLoopOwned() {
    for (const std::string& file : LoopingSound::findOwnerless()) require(false, file + " loops without its owner");
}

/// Unlike the game's own ways out of a level, this one stops no sound.
void leaveLevel(Driver& driver) {
    driver.runFrames(k_settling);
    engine::stage().popToRootScene();  // out of a cinematic
    engine::stage().replaceScene(engine::Scene::createWith(engine::Node::create()));
    driver.runFrames(2);
    require(!GameObjectManager::findInstance(), "The level outlives its scene");
    requireNoLoop("after its level");
}

/// In every other round of the campaign, a level that is also a mission is played as one.
bool startLevel(Driver& driver, int number) {
    const LevelManager& levels = *LevelManager::getInstance();
    const bool prefersMission = number / k_campaignLevels % 2 == 1;
    for (int chapter = 0; prefersMission && chapter < levels.getNumberOfChapters(); ++chapter) {
        if (levels.getMission(chapter, 0).map == campaignMap(number)) return driver.startMission(chapter, 0);
    }
    return driver.startMap(campaignMap(number));
}

void soakLevel(int number, int frames) {
    Driver driver(optionsOfTrial(number));
    driver.launch();
    require(startLevel(driver, number), "The level does not start");
    Monkey monkey(driver, number);
    for (int frame = 0, absent = 0, helpless = 0; frame < frames; ++frame) {
        monkey.meddle();
        monkey.playFrame();
        requireNoLoggedError();
        requireEveryLoopOwned();
        helpless = isPlayerHelpless() ? helpless + 1 : 0;
        require(helpless < k_longestHelplessness, concat("The player is not given control back by frame ", frame));
        if (driver.sceneName() == "MainMenu" && !GameObjectManager::findInstance()) requireNoLoop("in the menu");
        // The pause stops every effect, and the world that would start them again stands still.
        if (isPaused()) requireNoLoop("while the game is paused");
        absent = driver.levelName() == campaignMap(number) ? 0 : absent + 1;
        if (absent > k_longestAbsence) {
            leaveLevel(driver);
            require(startLevel(driver, number), "The level does not start");
        }
    }
    leaveLevel(driver);
    requireNoLoggedError();
}

/// Every byte allocated, wherever the C library has put it. A large block lands in a hole of the heap or in a mapping
/// of its own by chance: the GL driver makes its 1 MiB buffer for client-side vertex arrays anew about twice a level,
/// and the heap alone counted it in one measurement and not in the other.
std::size_t allocatedBytes() {
    if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

struct Holdings {
    std::size_t heapBytes = allocatedBytes();
    int engineObjects = engine::Counted::getLiveCount();
    int textures = engine::textures::count();
};

Holdings measure(Driver& driver, int changes) {
    leaveLevel(driver);
    engine::audio::stopAllEffects();  // a long one-shot of the last level holds its decoded sound
    // All that nothing holds, holders before what they hold, so that what is left was kept.
    engine::animations::purgeUnused();
    engine::frames::purgeUnused();
    engine::textures::purgeUnused();
    engine::audio::purgeEffects();
    const Holdings held;
    std::cout << "After " << changes << " level changes: " << held.heapBytes / 1024 << " KiB of heap, "
              << held.engineObjects << " engine objects, " << held.textures << " textures" << std::endl;
    return held;
}

void visit(Driver& driver, int level) {
    LevelManager::getInstance()->removeGame();
    require(driver.startMap(campaignMap(level)), "The level does not start");
    driver.runFrames(k_visit);
    showSignOfLife();
}

void goRound(int changes, int levels) {
    // The software GL driver's rasterising threads keep tens of MiB of their own, more or less from one run to the
    // next as the tiles fell to them; drawn on this thread alone, what is left is what the game kept.
    setenv("LP_NUM_THREADS", "0", 1);
    Driver driver(optionsOfTrial(0));
    driver.launch();
    for (int change = 0; change < levels; ++change) visit(driver, change);
    const Holdings early = measure(driver, levels);
    // Whole rounds, so that both measurements follow the same level: the GL driver keeps the storage of the last
    // pictures drawn, several MiB, after they are deleted.
    int change = levels;
    for (; change < changes || change % levels != 0; ++change) visit(driver, change % levels);
    const Holdings late = measure(driver, change);

    require(late.engineObjects <= early.engineObjects && late.textures <= early.textures, "Engine objects pile up");
    require(late.heapBytes <= early.heapBytes + k_heapTolerance, "The heap grows");
    requireNoLoggedError();
}
}

DriverOptions optionsOfTrial(int number) {
    DriverOptions options;
    const int scale = number % k_largeWindowEvery == k_largeWindowEvery - 1 ? 2 : 1;
    options.width = 320 * scale;
    options.height = 180 * scale;
    options.seed = number;
    options.language = k_languages[number % std::size(k_languages)];
    return options;
}

bool soak(TrialRange range, int frames, int jobs) {
    std::vector<Trial> trials;
    for (int number = range.first; number < range.first + range.count; ++number) {
        trials.push_back({concat("trial ", number, " in ", campaignMap(number)), [=] { soakLevel(number, frames); }});
    }
    return runIsolated(trials, jobs);
}

bool changeLevels(int changes, int levels) {
    return runIsolated({{"level changes", [=] { goRound(changes, levels); }}}, 1);
}
