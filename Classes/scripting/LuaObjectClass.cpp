/*
 * Gives Lua scripts a class whose values stand for game objects through a GameObjectBridge. A
 * script holds a userdata with a weak reference to the bridge, so the C++ side can drop the bridge
 * while the script keeps its value. Field reads and writes go through getField and setField; a
 * method call runs from the metatable through method, dispatch and callMethod, which checks that
 * the object still exists. registerObjectClass must run before push, which needs the handle cache
 * and the metatable that it creates.
 */
#include <memory>

#include "scripting/GameObjectBridge.h"
#include "scripting/LuaBinding.h"

namespace LuaBinding {

namespace {

constexpr char k_className[] = "GameObjectBridge";
constexpr char k_handleCache[] = "ObjectBinding";

/// What a script holds. The fields that it stores on the handle live in the userdata's environment table.
struct Handle {
    engine::Weak<GameObjectBridge> bridge;
    std::unique_ptr<GameObjectBridge> owned;  ///< a bridge made by "new"
};

Handle& checkHandle(lua_State* lua) {
    return *static_cast<Handle*>(luaL_checkudata(lua, 1, k_className));
}

Handle& pushNewHandle(lua_State* lua, GameObjectBridge* bridge) {
    // The Handle is constructed before the metatable is attached, so __gc cannot meet raw memory.
    auto* handle = new (lua_newuserdata(lua, sizeof(Handle))) Handle{bridge, nullptr};
    luaL_getmetatable(lua, k_className);
    lua_setmetatable(lua, -2);
    // In Lua 5.1 a new userdata shares the environment of the running C function. Without a table
    // of its own, a field set on one handle would show up on others.
    lua_newtable(lua);
    lua_setfenv(lua, -2);
    return *handle;
}

// Fields that the script stored come first, then the metatable, so a script can shadow a method on
// one handle: after h.say = f, h.say gives f, and h.say = nil uncovers the method again.
int getField(lua_State* lua) {
    checkHandle(lua);
    lua_getfenv(lua, 1);
    lua_pushvalue(lua, 2);
    lua_rawget(lua, -2);
    if (!lua_isnil(lua, -1)) return 1;
    lua_getmetatable(lua, 1);
    lua_pushvalue(lua, 2);
    lua_rawget(lua, -2);
    return 1;
}

int setField(lua_State* lua) {
    checkHandle(lua);
    lua_settop(lua, 3);
    lua_getfenv(lua, 1);
    // The stack goes from handle, key, value, environment to handle, environment, key, value, the
    // order that lua_rawset needs with the table at 2.
    lua_insert(lua, 2);
    lua_rawset(lua, 2);
    return 0;
}

/// Leaves an empty handle rather than none: a script can reach this function and go on using its argument.
int collect(lua_State* lua) {
    // Lua frees the block without running a C++ destructor, so this assignment is what deletes a
    // bridge that the handle owns.
    checkHandle(lua) = {};
    return 0;
}

// Reads the id from index 2, as index 1 holds the class table in GameObjectBridge:new(7). In that
// call argumentCount is 2, the handle lands at 3 and __postctor gets three arguments: the handle,
// the class table and 7.
int construct(lua_State* lua) {
    unsigned id = 0;
    Arguments(lua, 2, Arguments::Flags::strict).read(id);
    const int argumentCount = lua_gettop(lua);
    auto bridge = std::make_unique<GameObjectBridge>(static_cast<int>(id));
    Handle& handle = pushNewHandle(lua, bridge.get());
    handle.owned = std::move(bridge);

    // Looked up through getField. The new handle has no fields yet, so a function is found only if
    // a script has put one into the metatable, which it reaches as GameObjectBridge.metatable.
    lua_getfield(lua, -1, "__postctor");
    if (lua_isfunction(lua, -1)) {
        luaL_checkstack(lua, argumentCount + 1, "too many arguments");
        lua_pushvalue(lua, -2);
        for (int index = 1; index <= argumentCount; ++index) lua_pushvalue(lua, index);
        lua_call(lua, argumentCount + 1, 0);
    }
    // Drops whatever the lookup left and makes the handle the top value, the one that is returned.
    lua_settop(lua, argumentCount + 1);
    return 1;
}

template <class... Parameters, class Method>
int callMethod(lua_State* lua, Method method) {
    GameObjectBridge* bridge = checkHandle(lua).bridge;
    // With the bridge or its object gone, the script gets no result and no error, and the
    // arguments are not even read.
    if (!bridge || !bridge->getObject()) return 0;
    return invoke<Parameters...>(lua, {lua, 2, Arguments::Flags::strict},
                                 [&](const auto&... values) { return std::invoke(method, bridge, values...); });
}

// Takes the parameter types from the member's signature, so a method needs no list of its own in
// the table. The overload below does the same for members that are not const.
template <class Result, class... Parameters>
int dispatch(lua_State* lua, Result (GameObjectBridge::*method)(Parameters...) const) {
    return callMethod<Parameters...>(lua, method);
}

template <class Result, class... Parameters>
int dispatch(lua_State* lua, Result (GameObjectBridge::*method)(Parameters...)) {
    return callMethod<Parameters...>(lua, method);
}

// Makes a separate plain function for each member pointer, since a luaL_Reg entry has no room for
// data.
template <auto Method>
int method(lua_State* lua) {
    return dispatch(lua, Method);
}

int showEmoticon(lua_State* lua) {
    return callMethod<Entry<k_emotions>>(lua, [](const GameObjectBridge* bridge, std::optional<int> emotion) {
        if (emotion) bridge->showEmoticon(*emotion);
    });
}

using Bridge = GameObjectBridge;

constexpr luaL_Reg k_metatable[] = {
    {"__index", getField},
    {"__newindex", setField},
    {"__gc", collect},
    {"setEnable", method<&Bridge::setEnable>},
    {"isEnable", method<&Bridge::isEnable>},
    {"turnOn", method<&Bridge::turnOn>},
    {"setPos", method<&Bridge::setPos>},
    {"getPos", method<&Bridge::getPos>},
    {"getName", method<&Bridge::getName>},
    {"getID", method<&Bridge::getID>},
    {"isFlipped", method<&Bridge::isFlipped>},
    {"say", method<&Bridge::say>},
    {"showEmoticon", showEmoticon},
    {"hideEmoticon", method<&Bridge::hideEmoticon>},
    {"setLifeBarVisible", method<&Bridge::setLifeBarVisible>},
    {"isPlayer", method<&Bridge::isPlayer>},
    {"moveTo", method<&Bridge::moveTo>},
    {"throwTo", method<&Bridge::throwTo>},
    {"rotateTo", method<&Bridge::rotateTo>},
    {"stop", method<&Bridge::stop>},
    {"setAnimation", method<&Bridge::setAnimation>},
    {"setFlipped", method<&Bridge::setFlipped>},
    {"attachTo", method<&Bridge::attachTo>},
    {"enablePhysics", method<&Bridge::enablePhysics>},
    {"destroyObject", method<&Bridge::destroyObject>},
    {"kill", method<&Bridge::kill>},
    {"setLinearVelocity", method<&Bridge::setLinearVelocity>},
    {nullptr, nullptr},
};

/// Handles by the address of their bridge, kept only while a script holds them.
void createHandleCache(lua_State* lua) {
    lua_newtable(lua);
    lua_newtable(lua);
    // Weak values let Lua collect a handle that only the cache refers to; otherwise entries would
    // pile up as long as the state lives.
    lua_pushliteral(lua, "v");
    lua_setfield(lua, -2, "__mode");
    lua_setmetatable(lua, -2);
    lua_setfield(lua, LUA_REGISTRYINDEX, k_handleCache);
}

}  // namespace

// Gives the same userdata for the same bridge while a script holds it, so handles compare equal
// and keep their stored fields.
int push(lua_State* lua, GameObjectBridge* bridge) {
    if (!bridge) {
        lua_pushnil(lua);
        return 1;
    }
    lua_getfield(lua, LUA_REGISTRYINDEX, k_handleCache);
    lua_pushlightuserdata(lua, bridge);
    lua_rawget(lua, -2);

    // The handle of a dead bridge that had the same address points nowhere, and is replaced.
    const auto* cached = static_cast<const Handle*>(lua_touserdata(lua, -1));
    if (!cached || cached->bridge != bridge) {
        lua_pop(lua, 1);
        pushNewHandle(lua, bridge);
        lua_pushlightuserdata(lua, bridge);
        lua_pushvalue(lua, -2);
        // The stack is cache, handle, key, handle here, hence -4 for the cache.
        lua_rawset(lua, -4);
    }
    lua_remove(lua, -2);
    return 1;
}

// The empty handle is a new one on each call and is not cached. Scripts may still call methods on
// it, which then return nothing.
int pushEvenIfGone(lua_State* lua, GameObjectBridge* bridge) {
    if (bridge) return push(lua, bridge);
    pushNewHandle(lua, nullptr);
    return 1;
}

void registerObjectClass(lua_State* lua) {
    createHandleCache(lua);

    lua_newtable(lua);
    lua_pushcfunction(lua, construct);
    lua_setfield(lua, -2, "new");

    luaL_newmetatable(lua, k_className);
    luaL_register(lua, nullptr, k_metatable);
    lua_newtable(lua);
    lua_setfield(lua, -2, "__extends");

    lua_setfield(lua, -2, "metatable");
    lua_setglobal(lua, k_className);
}

}  // namespace LuaBinding
