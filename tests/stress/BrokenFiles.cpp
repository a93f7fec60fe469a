/*
 * Damages one file of the game per trial, then plays with it to check that the game neither gets
 * stuck nor loses the player's good save. breakFiles first makes one good save for each map
 * needed; every trial then copies the save of its map into a folder of its own, spoils a file
 * there, loads the game, plays at random and finally starts a new game. The trial's number decides
 * the map and the kind of file and seeds the random choices, so a failure can be repeated by its
 * number.
 */
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>

#include "GUI/scenes/MainMenu.h"
#include "app/GameOptions.h"
#include "core/GameObjectManager.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Runtime.h"
#include "engine/scene/Stage.h"
#include "level/LevelGrid.h"
#include "level/LevelManager.h"
#include "tests/stress/Damage.h"
#include "tests/stress/Monkey.h"
#include "tests/stress/Stress.h"

using engine::concat;
namespace files = engine::files;
namespace fs = std::filesystem;

namespace {
enum class Kind { SavedGame, SavedLevel, Chapters, PathCache, Options, Map, Tileset, Profile, Atlas, Language, Script };
// Maps and profiles hold the most, and get more turns.
constexpr Kind k_kinds[] = {Kind::SavedGame, Kind::SavedLevel, Kind::Chapters, Kind::PathCache, Kind::Options,
                            Kind::Map,       Kind::Tileset,    Kind::Profile,  Kind::Atlas,     Kind::Language,
                            Kind::Script,    Kind::Map,        Kind::Profile,  Kind::Profile};

const std::string k_slot = "data/brassquallData/BrassquallSave0/";
constexpr int k_longestWait = 1200;  // frames
constexpr int k_playFrames = 240;

// There are 14 entries in k_kinds, so trials 0 to 13 go through them all on one map, and trials 14
// to 27 on the next.
std::string mapOfTrial(int number) {
    return campaignMap(number / static_cast<int>(std::size(k_kinds)));
}

fs::path packaged(const std::string& name) {
    return fs::path(engine::Runtime::getPackagedAssets()) / name;
}

/// The files of an asset folder that the map names in quotes, and those listed.
std::vector<std::string> assetsUsedBy(const std::string& map, const std::string& folder, std::set<std::string> also) {
    const std::string text = files::read(packaged("levels/" + map)).value();
    std::vector<std::string> used;
    for (const fs::path file : files::list(packaged(folder))) {
        const auto isQuoted = [&text](const std::string& name) { return text.find('"' + name + '"') != text.npos; };
        // Most files are matched by their name without its extension, since that is how the map
        // refers to them. Tilesets are also matched by their full name.
        if (also.contains(file.stem()) || isQuoted(file.stem()) || (file.extension() == ".tsx" && isQuoted(file))) {
            used.push_back("assets" / (folder / file));
        }
    }
    return used;
}

/// As paths in the trial's folder.
std::vector<std::string> filesOf(Kind kind, const std::string& map) {
    switch (kind) {
        case Kind::SavedGame: return {k_slot + "game.xml"};
        case Kind::SavedLevel: return {k_slot + map + ".xml"};
        case Kind::Chapters: return {"data/brassquallData/levels.plist"};
        case Kind::PathCache: return {"data/brassquallData/" + LevelGrid::pathCacheName(map) + ".xml"};
        case Kind::Options: return {"data/options.plist"};
        case Kind::Map: return {"assets/levels/" + map};
        case Kind::Tileset: return assetsUsedBy(map, "levels", {});
        case Kind::Profile: return assetsUsedBy(map, "profiles", {"Bullet", "PistolWeapon", "PointLight", "Fire"});
        case Kind::Atlas:
            return {"assets/textures/gameObjects/gameAtlas.plist", "assets/textures/gameObjects/bosses.plist",
                    "assets/textures/effects/effects.plist",       "assets/textures/Menus/mainMenu.plist",
                    "assets/textures/Menus/low/GUI.plist",         "assets/textures/DialogBox/presets.plist"};
        case Kind::Language: return {"assets/language/en.json", "assets/fonts/fonts.json"};
        case Kind::Script: return assetsUsedBy(map, "myScripts", {"ScriptLoader", "WaitSupport"});
    }
    return {};
}

DriverOptions optionsIn(const fs::path& folder) {
    DriverOptions options = optionsOfTrial(0);
    options.assetFolder = folder / "assets";
    // Both folders lie within the trial's own, so trials running side by side do not write to each
    // other's data.
    options.dataFolder = folder / "data";
    return options;
}

void makeGoodSave(const fs::path& folder, const std::string& map) {
    Driver driver(optionsIn(folder));
    driver.launch();
    require(driver.startMap(map), "The level does not start");
    GameObjectManager& world = *GameObjectManager::getInstance();
    for (const std::string item : {"ShotgunWeapon", "JetPack"})
        world.createObject(item, getEnemyTarget()->getWorldPos());
    driver.runFrames(k_playFrames);
    LevelManager::getInstance()->saveGame();
    GameOptions::store();
    // Checked here so that an error in the undamaged game stops the run before any trial could
    // blame it on a broken file.
    requireNoLoggedError();
}

// A file that cannot be read gives an empty optional, so two results also differ when a file has
// disappeared.
std::vector<std::optional<std::string>> readSave(const fs::path& folder, const std::string& map) {
    return {files::read(folder / k_slot / "game.xml"), files::read(folder / k_slot / (map + ".xml"))};
}

void spoil(const fs::path& folder, const std::string& file, const Damage& damage, Dice& dice) {
    const fs::path path = folder / file;
    std::string text =
        files::read(fs::exists(path) ? path : packaged(fs::path(file).lexically_relative("assets"))).value();
    damage.apply(text, dice);
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

void tapUntil(Driver& driver, const std::string& scene, const std::string& otherScene = "") {
    // A tap counts as two frames, so the limit of 1200 allows 600 taps before the trial fails.
    for (int frame = 0; driver.sceneName() != scene && driver.sceneName() != otherScene; frame += 2) {
        require(frame < k_longestWait, "Stuck in " + driver.sceneName() + " on the way to " + scene);
        driver.tap(Key::Jump);
    }
}

void requireErrorsToName(const fs::path& file) {
    const std::vector<std::string> errors = engine::takeLoggedErrors();
    const auto namesIt = [&](const std::string& error) { return error.find(file.stem()) != error.npos; };
    // Having logged nothing is accepted too. Once there are errors, at least one must contain the
    // file's name without its extension, so that the log leads to the cause.
    require(errors.empty() || std::ranges::any_of(errors, namesIt), "No error names the file");
}

void playWithBrokenFile(const fs::path& saves, int number) {
    Dice dice(number);
    const std::string map = mapOfTrial(number);
    const Kind kind = k_kinds[number % std::size(k_kinds)];
    const std::string file = dice.pick(filesOf(kind, map));
    const Damage& damage = pickDamage(dice);
    const fs::path folder = saves / std::to_string(number);
    fs::copy(saves / map, folder, fs::copy_options::recursive);
    spoil(folder, file, damage, dice);
    // Written before the game is launched, so that the file and the damage are known even if the
    // trial crashes.
    std::cerr << (folder / file).string() << ", " << damage.name << '\n';
    // Read after the damage but before the game runs, so any later difference is the game's doing.
    const auto save = readSave(folder, map);

    Driver driver(optionsIn(folder));
    driver.launch();
    tapUntil(driver, "MainMenu");
    tapUntil(driver, "LoadingScene");
    // A level that cannot be loaded may lead back to the menu, so both scenes count as an end to
    // loading.
    tapUntil(driver, "MainLayer", "MainMenu");
    // Trials that damage the save itself are exempt, since the game may replace a broken save.
    require(file.starts_with(k_slot) || readSave(folder, map) == save, "The good save was changed");

    Monkey monkey(driver, number);
    for (int frame = 0; frame < k_playFrames; ++frame) {
        monkey.meddle();
        monkey.playFrame();
    }
    // Damage that leaves a file readable may go unnoticed or cause errors elsewhere, and a script
    // can fail in ways that do not name it, so neither has to be reported by name.
    if (!damage.leavesItReadable && kind != Kind::Script) requireErrorsToName(file);

    // Without a save, the menu's first button starts a new game.
    LevelManager::getInstance()->removeGame();
    engine::stage().popToRootScene();  // out of a cinematic
    engine::stage().replaceScene(MainMenu::scene());
    tapUntil(driver, "LoadingScene");
    tapUntil(driver, "MainLayer", "MainMenu");
    // The spoilt map or tileset may belong to the first level, in which case a new game cannot be
    // expected to reach it.
    const bool firstLevelIsSpoilt = kind == Kind::Map || kind == Kind::Tileset;
    require(driver.levelName() == LevelManager::k_firstLevel || firstLevelIsSpoilt, "No new game starts");
    driver.runFrames(2);
    fs::remove_all(folder);
}
}

bool breakFiles(TrialRange range, int jobs) {
    // The process id keeps runs that take place at the same time in separate folders.
    const fs::path saves = fs::temp_directory_path() / concat("brassquall-broken-", getpid());
    std::set<std::string> maps;
    std::vector<Trial> preparations;
    std::vector<Trial> trials;
    for (int number = range.first; number < range.first + range.count; ++number) {
        // The insertion succeeds only the first time a map comes up, so trials that share a map
        // also share one preparation.
        if (const std::string map = mapOfTrial(number); maps.insert(map).second) {
            preparations.push_back({"saving in " + map, [=] { makeGoodSave(saves / map, map); }});
        }
        // The lambdas run after this loop has ended, so they capture the number, the map and the
        // folder by value.
        trials.push_back({concat("trial ", number), [=] { playWithBrokenFile(saves, number); }});
    }
    // The files of a failed trial are left to be looked at.
    if (!runIsolated(preparations, jobs) || !runIsolated(trials, jobs)) return false;
    fs::remove_all(saves);
    return true;
}
