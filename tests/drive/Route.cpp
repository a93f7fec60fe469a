/*
 * Runs a Lua script against a Driver through a small set of global functions. playRoute() makes a
 * fresh Lua state, binds each function to the driver and runs the file to its end; the script
 * moves the game on by calling frame(). The functions that describe the game return tables of
 * copied values, so a script has to ask again after a frame to see what changed. An uncaught error
 * in the script, such as a bad argument, ends the route and is logged.
 */
#include "tests/drive/Route.h"

#include <lauxlib.h>
#include <lualib.h>

#include <filesystem>

#include "GUI/DialogBox/HudDialog.h"
#include "GUI/scenes/LoadingScene.h"
#include "core/GameObjectManager.h"
#include "core/InputManager.h"
#include "core/Inventory.h"
#include "enemies/bosses/MegaBotBoss.h"
#include "enemies/bosses/TankBoss.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "level/LevelGrid.h"
#include "player/Character.h"
#include "player/weapons/Weapon.h"
#include "tests/drive/InputScript.h"
#include "world/hazards/Masher.h"

namespace {
Driver& driverOf(lua_State* lua) {
    // playRoute() stores the driver as the first upvalue of each closure, so these functions work
    // only when registered that way.
    return *static_cast<Driver*>(lua_touserdata(lua, lua_upvalueindex(1)));
}

Key keyArgument(lua_State* lua) {
    const std::optional<Key> key = keyNamed(luaL_checkstring(lua, 1));
    // Raises a Lua error and does not return when the name is unknown, so the key is present on
    // the next line.
    luaL_argcheck(lua, key, 1, "no such key");
    return *key;
}

template <class T>
void setField(lua_State* lua, const char* name, const T& value) {
    // Expects the table on top of the stack and leaves it there. bool has to be tested first
    // because it is arithmetic too: false would be pushed as 0, which Lua treats as true.
    if constexpr (std::is_same_v<T, bool>) {
        lua_pushboolean(lua, value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        lua_pushnumber(lua, value);
    } else {
        lua_pushlstring(lua, value.data(), value.size());
    }
    lua_setfield(lua, -2, name);
}

void pushObject(lua_State* lua, const GameObject& object) {
    // An object without a main body reports no velocity, and an angle of 0 below.
    const b2Vec2 velocity = object.getMainBody() ? object.getMainBody()->GetLinearVelocity() : b2Vec2_zero;
    lua_newtable(lua);
    setField(lua, "class", object.getClassName());
    setField(lua, "name", object.name);
    setField(lua, "x", object.getWorldPos().x);
    setField(lua, "y", object.getWorldPos().y);
    setField(lua, "vx", velocity.x);
    setField(lua, "vy", velocity.y);
    setField(lua, "angle", object.getMainBody() ? object.getMainBody()->GetAngle() : 0.0f);
    setField(lua, "life", object.life);
    setField(lua, "dead", object.deadFlag);
    setField(lua, "enabled", object.enable);
    setField(lua, "on", object.isTurnOn());
    setField(lua, "flipped", object.flipped);
    // These last fields are set only for the classes concerned; on other objects they read as nil.
    if (const auto* tank = dynamic_cast<const TankBoss*>(&object)) setField(lua, "markX", tank->getLaserTargetPos().x);
    if (const auto* bot = dynamic_cast<const MegaBotBoss*>(&object)) setField(lua, "markX", bot->getTargetPos().x);
    if (const auto* masher = dynamic_cast<const Masher*>(&object)) setField(lua, "extension", masher->getExtension());
}

int pressKey(lua_State* lua) {
    driverOf(lua).press(keyArgument(lua));
    return 0;
}

int releaseKey(lua_State* lua) {
    driverOf(lua).release(keyArgument(lua));
    return 0;
}

int runFrame(lua_State* lua) {
    driverOf(lua).runFrames(1);
    return 0;
}

int saveShot(lua_State* lua) {
    driverOf(lua).saveScreenshot(luaL_checkstring(lua, 1));
    return 0;
}

int continueSaved(lua_State*) {
    // Unlike Driver::startMap(), this does not wait for the level: the route has to run the
    // loading frames itself.
    LoadingScene::loadLevel("", true, "", true, b2Vec2_zero, false);
    return 0;
}

int describeGame(lua_State* lua) {
    // Null when no world exists; the fields that depend on it then read false or 0.
    const GameObjectManager* world = GameObjectManager::findInstance();
    lua_newtable(lua);
    setField(lua, "scene", driverOf(lua).sceneName());
    setField(lua, "level", driverOf(lua).levelName());
    setField(lua, "fading", engine::input().isBlocked());
    setField(lua, "listening", InputManager::getInstance()->isInputEnabled());
    setField(lua, "dialog", world && HudDialog::isAnyShown());
    setField(lua, "frozen", world && world->isGameFrozen());
    setField(lua, "time", world ? world->gameTime : 0.0f);
    return 1;
}

int describePlayer(lua_State* lua) {
    const GameObjectManager* world = GameObjectManager::findInstance();
    const Character* player = world ? world->player : nullptr;
    // Returning no values gives the script nil, which it can test for before using any field.
    if (!player || !world->getEnemyTarget()) return 0;

    // Position and motion are those of the enemies' target, which need not be the player, as when
    // driving. "dead" is then overwritten with the player's own flag.
    pushObject(lua, *world->getEnemyTarget());
    setField(lua, "driving", world->getEnemyTarget() != player);
    setField(lua, "dead", player->deadFlag);
    setField(lua, "onFloor", player->onFloor);
    setField(lua, "onWall", player->touchingWall);
    setField(lua, "onStairs", player->isUsingStairs());
    setField(lua, "swimming", player->inFluid);
    setField(lua, "oxygen", player->oxygen);
    if (const auto* weapon = dynamic_cast<const Weapon*>(player->inventory->currentWeapon)) {
        setField(lua, "weapon", weapon->getClassName());
        // Infinite ammo becomes Lua's math.huge, so a test such as ammo > 0 needs no special case.
        // When the current weapon is not a Weapon, both fields stay nil.
        setField(lua, "ammo", weapon->infiniteAmmo ? HUGE_VAL : weapon->ammo);
    }
    return 1;
}

/// The objects with the given name or class.
int findObjects(lua_State* lua) {
    const std::string_view wanted = luaL_checkstring(lua, 1);
    const GameObjectManager* world = GameObjectManager::findInstance();
    lua_newtable(lua);
    if (!world) return 1;
    for (int count = 0; const GameObject* object : world->getObjects()) {
        if (object->name != wanted && object->getClassName() != wanted) continue;
        pushObject(lua, *object);
        // Pops the object's table into the list. Counting from 1 makes it an ordinary Lua array,
        // empty when nothing matches.
        lua_rawseti(lua, -2, ++count);
    }
    return 1;
}

int isBlocked(lua_State* lua) {
    const b2Vec2 place(luaL_checknumber(lua, 1), luaL_checknumber(lua, 2));
    const GameObjectManager* world = GameObjectManager::findInstance();
    const LevelNode* cell = world ? world->getLevelGrid()->getNodeFromPosition(place) : nullptr;
    // A place without a grid node counts as not solid, as does any place when there is no world.
    lua_pushboolean(lua, cell && cell->blocked);
    return 1;
}

int addTraceback(lua_State* lua) {
    // Called as the message handler before the stack unwinds, so the traceback still shows where
    // the script failed.
    lua_getglobal(lua, "debug");
    lua_getfield(lua, -1, "traceback");
    lua_pushvalue(lua, 1);
    lua_call(lua, 1, 1);
    return 1;
}

constexpr luaL_Reg k_functions[] = {
    {"press", pressKey},      {"release", releaseKey}, {"frame", runFrame},
    {"shot", saveShot},       {"game", describeGame},  {"me", describePlayer},
    {"objects", findObjects}, {"solid", isBlocked},    {"continueSaved", continueSaved}};
}

bool playRoute(Driver& driver, const std::string& path) {
    const std::unique_ptr<lua_State, decltype(&lua_close)> state(luaL_newstate(), lua_close);
    lua_State* lua = state.get();
    luaL_openlibs(lua);
    for (const auto& [name, function] : k_functions) {
        lua_pushlightuserdata(lua, &driver);
        lua_pushcclosure(lua, function, 1);
        lua_setglobal(lua, name);
    }
    lua_getglobal(lua, "package");
    // For tests/routes/map3.lua the search path becomes tests/routes/?.lua, so that require
    // "moves" finds moves.lua beside the route.
    setField(lua, "path", std::filesystem::path(path).replace_filename("?.lua").string());

    lua_pushcfunction(lua, addTraceback);
    // The chunk is pushed above the handler, which puts the handler at -2 for lua_pcall(). Whether
    // loading or running fails, the message ends up on top for the log.
    if (luaL_loadfile(lua, path.c_str()) == 0 && lua_pcall(lua, 0, 0, -2) == 0) return true;
    engine::logError(lua_tostring(lua, -1));
    return false;
}

std::string routePath(const std::string& name) {
    // BRASSQUALL_ROUTES has to be a string literal, since the compiler joins it to the "/".
    return BRASSQUALL_ROUTES "/" + name + ".lua";
}
