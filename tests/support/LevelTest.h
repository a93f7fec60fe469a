#pragma once

#include "core/GameObjectManager.h"
#include "engine/data/Value.h"
#include "tests/support/GameTest.h"

class Character;
class MainLayer;

/// An object of a test map. Places and sizes are metres, with y up from the bottom row.
struct TestObject {
    std::string type;  // its profile
    b2Vec2 centre{0.0f, 0.0f};
    engine::ValueMap properties = {};  // "name" names it; also "linkedTo", "attachedTo" and "waypoints"
    engine::Size size{1.0f, 1.0f};
    std::string group = "Objects";
};

/// A small level. Its rows are padded at the top to a multiple of ten. In a row, '#' is solid ground, '.' a back wall
/// (before which light decides whether the player is seen), 'P' the player, and anything else open sky.
struct TestMap {
    /// Forty metres of floor with its top at y = 1 and a wall at each end; the player is at (3.5, 1.5).
    static std::vector<std::string> arena();

    std::vector<std::string> rows = arena();
    std::vector<TestObject> objects = {};
    engine::ValueMap properties = {};  // "levelZoom" is 1 and the light neutral unless given
    std::string extraXml = {};         // further object groups, as Tiled writes them
    std::string file = "test.tmx";
};

/// Fixture that plays a test map in the real game scene:
///     start({.objects = {{"Crate", {6, 1.5f}, {{"name", "box"}}}}});
///     hold(Key::Right, 1.0f);
///     EXPECT_GT(find("box")->getWorldPos().x, 6.5f);
class LevelTest : public GameTest {
protected:
    /// Writes the map, for a door or a script to lead to.
    void writeMap(const TestMap& map);
    /// Writes the map and starts it in campaign mode, without a fade. One frame has run on return.
    void start(const TestMap& map = {});
    /// Starts any map in that way, ending the level before it. An empty name continues the saved game.
    void startFile(const std::string& file, const std::string& spawnName = {});
    /// Runs on through the loading scene until another level has started.
    bool runUntilNextLevel();

    /// Makes an object in the running level as the loader would, but any key may be overridden, "width" included.
    template <class T = GameObject>
    T* spawn(const std::string& type, const b2Vec2& centre, const engine::ValueMap& overrides = {}) {
        return dynamic_cast<T*>(spawnObject(type, centre, overrides));
    }
    /// The first object of that name, or null.
    template <class T = GameObject>
    T* find(const std::string& name) {
        return dynamic_cast<T*>(objects().getGameObject(name));
    }
    /// The enabled objects of a class.
    template <class T>
    std::vector<T*> all() {
        std::vector<T*> found;
        for (GameObject* object : objects().getObjects()) {
            if (T* match = dynamic_cast<T*>(object); match && object->enable) found.push_back(match);
        }
        return found;
    }
    GameObjectManager& objects() { return *GameObjectManager::findInstance(); }
    Character* player() { return objects().player; }
    MainLayer* mainLayer();
    /// Puts the player, at rest, and the camera there.
    void movePlayer(const b2Vec2& position);

    void press(Key key) { driver->press(key); }
    void release(Key key) { driver->release(key); }
    void tap(Key key) { driver->tap(key); }
    /// Presses the key, runs for that long and releases it.
    void hold(Key key, float seconds);

    /// Where a place in the level is on screen, for pixelAt.
    engine::Vec2 screenPoint(const b2Vec2& place);
    /// Saves NAME.png in the folder that BRASSQUALL_SHOTS names; nothing without it. See also BRASSQUALL_TEST_SIZE.
    void screenshot(const std::string& name);

private:
    GameObject* spawnObject(const std::string& type, const b2Vec2& centre, const engine::ValueMap& overrides);
};
