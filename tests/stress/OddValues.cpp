/*
 * Creates objects whose profile has one numeric attribute set to an extreme value, and lets each
 * live for a few frames beside the player. tryOddValues() makes a trial of each profile file in
 * the range, tryProfile() goes through the attributes and values, and tryObject() tries a single
 * one. Each value is announced with beginStep() before it is used, so the output of a failed trial
 * begins with the value that was being tried.
 */
#include "core/GameObjectManager.h"
#include "core/Profile.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Runtime.h"
#include "engine/tilemap/MapData.h"
#include "level/LevelManager.h"
#include "level/MapObjectProfile.h"
#include "player/Character.h"
#include "tests/stress/Stress.h"

namespace {
constexpr double k_oddValues[] = {0.0, -1.0, 1e-5, 99999.0, 1e30, -1e30};
constexpr int k_frames = 12;
constexpr engine::Size k_placedSize{64.0f, 64.0f};  // pixels
const b2Vec2 k_besidePlayer(2.5f, 1.0f);

void tryObject(Driver& driver, const Profile& profile, const b2Vec2& home) {
    GameObjectManager& world = *GameObjectManager::getInstance();
    Character* player = world.player;
    // Brings the player back to the same place each time, as the object before may have moved or
    // hurt him.
    player->respawn(home);
    player->setGodMode(true);
    const engine::Weak<GameObject> object = world.createObject(&profile, home + k_besidePlayer);
    driver.runFrames(k_frames);
    // The object may have ended by itself during those frames; the weak reference is then empty
    // and there is nothing to remove.
    if (object) world.removeGameObject(object);
}

void tryProfile(const std::string& file) {
    Driver driver(optionsOfTrial(0));
    driver.launch();
    engine::MapObject placed;
    // The type is the file name up to its last dot: "Crate.plist" gives "Crate".
    placed.type = file.substr(0, file.rfind('.'));
    placed.bounds.size = k_placedSize;
    const Profile sound = profileOfMapObject(placed);
    std::vector<std::string> keys;
    sound.getAllDefaultAttributeKeys(keys);

    b2Vec2 home = b2Vec2_zero;
    for (const std::string& key : keys) {
        const engine::Value::Type type = sound.getDefaultAttributeForKey(key).getType();
        if (type != engine::Value::Type::Int && type != engine::Value::Type::Real) continue;
        for (const double value : k_oddValues) {
            // Checked before each value, since the one before may have ended the level. The first
            // pass starts it, too.
            if (const GameObjectManager* world = GameObjectManager::findInstance(); !world || !world->player) {
                require(driver.startMap(LevelManager::k_firstLevel), "The level does not start");
                home = getEnemyTarget()->getWorldPos();
            }
            beginStep(engine::concat(key, " = ", value));
            // A fresh copy, so that just one attribute is odd at a time.
            Profile odd = sound;
            odd.setDefaultAttributeForKey(key, value);
            tryObject(driver, odd, home);
        }
    }
}
}

bool tryOddValues(TrialRange range, int jobs) {
    const std::vector<std::string> profiles = engine::files::list(engine::Runtime::getPackagedAssets() + "/profiles");
    std::vector<Trial> trials;
    // The range is cut off at the end of the list: of 40 files, first 38 and count 5 give trials
    // 38 and 39.
    for (int number = range.first; number < std::min<int>(range.first + range.count, profiles.size()); ++number) {
        const std::string& file = profiles[number];
        trials.push_back({engine::concat("trial ", number, " of ", file), [=] { tryProfile(file); }});
    }
    return runIsolated(trials, jobs);
}
