/*
 * Runs Lua code so that a failure ends in the log and not in the caller. Files and calls of
 * globals both pass through runProtected, which grants the outermost call a fresh budget of
 * instructions; a count hook spends it and raises an error when it is used up. The enum functions
 * build tables whose entries carry their type name, and read such entries back.
 */
#include "scripting/LuaState.h"

#include <lualib.h>

#include <cstdarg>
#include <cstring>

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

namespace {

constexpr int k_instructionsPerCheck = 100'000;
// 200 checks of 100,000 instructions each let one outermost call run about 20 million before it is
// stopped.
constexpr int k_checksPerCall = 200;
constexpr int k_stackRoom = 8;

int g_checksLeft = k_checksPerCall;

void stopEndlessLoop(lua_State* lua, lua_Debug*) {
    if (--g_checksLeft > 0) return;
    // Afresh, so that the threads that come after the guilty one still run.
    g_checksLeft = k_checksPerCall;
    luaL_where(lua, 0);
    lua_pushliteral(lua, "the script runs too long without waiting");
    lua_concat(lua, 2);
    lua_error(lua);
}

void logAndPop(lua_State* lua) {
    // Null when a script raised something other than a string or a number, such as a table.
    const char* message = lua_tostring(lua, -1);
    engine::logError("Lua: ", message ? message : "an error without a text");
    lua_pop(lua, 1);
}

}  // namespace

LuaState::LuaState() : state(luaL_newstate()) {
    luaL_openlibs(state);
    // A coroutine inherits the hook from the state that creates it, so setting it before scripts
    // run covers their threads too.
    lua_sethook(state, stopEndlessLoop, LUA_MASKCOUNT, k_instructionsPerCheck);
}

LuaState::~LuaState() {
    lua_close(state);
}

void LuaState::runFile(const std::string& file) {
    const auto text = engine::files::readAsset(file);
    if (!text) return;
    // The "@" marks the chunk name as a file name, which Lua then puts before the line number in
    // messages.
    if (luaL_loadbuffer(state, text->data(), text->size(), ("@" + file).c_str()) != 0) return logAndPop(state);
    runProtected(0, 0);
}

std::optional<int> LuaState::call(const char* function, const Arguments& pushArguments) {
    if (!lua_checkstack(state, k_stackRoom)) return std::nullopt;
    const int base = lua_gettop(state);
    lua_pushstring(state, function);
    // A raw read, so a metatable on the globals cannot raise an error here, outside the protected
    // call.
    lua_rawget(state, LUA_GLOBALSINDEX);

    std::optional<int> result;
    if (lua_isfunction(state, -1)) {
        if (pushArguments) pushArguments(state);
        // With base 3 and two arguments the top is 6, and 6 - 3 - 1 leaves 2.
        result = runProtected(lua_gettop(state) - base - 1, 1) ? static_cast<int>(lua_tointeger(state, -1)) : 0;
    }
    lua_settop(state, base);
    return result;
}

bool LuaState::runProtected(int argumentCount, int resultCount) {
    // A script may call C++ that calls Lua again. Only depth 0 refills the budget, or a loop
    // around such a call would never run out.
    if (callDepth++ == 0) g_checksLeft = k_checksPerCall;
    const bool succeeded = lua_pcall(state, argumentCount, resultCount, 0) == 0;
    --callDepth;
    if (!succeeded) logAndPop(state);
    return succeeded;
}

// For "color", "red", 1 the text starts with color = setmetatable({}, {__index =
// {red={value=1,type="color"},}. The outer table stays empty, so that writing to an existing name
// reaches __newindex too. Names are pasted in as identifiers: a reserved word such as end fails to
// load, which is logged and gives false.
bool add_enum_to_lua(lua_State* lua, const char* name, ...) {
    std::string statement = engine::concat(name, " = setmetatable({}, {", "__index = {");
    va_list entries;
    va_start(entries, name);
    while (const char* key = va_arg(entries, const char*)) {
        statement += engine::concat(key, "={value=", va_arg(entries, int), ",type=\"", name, "\"},");
    }
    va_end(entries);
    statement +=
        "},"
        "__newindex = function(table, key, value) error(\"Attempt to modify read-only table\", 2) end,"
        "__metatable = false});";

    if (luaL_loadstring(lua, statement.c_str()) == 0 && lua_pcall(lua, 0, 0, 0) == 0) return true;
    logAndPop(lua);
    return false;
}

bool check_enum_type(lua_State* lua, const char* name, int index) {
    if (!lua_istable(lua, index)) return false;
    lua_getfield(lua, index, "type");
    const char* type = lua_tostring(lua, -1);
    const bool matches = type && std::strcmp(type, name) == 0;
    lua_pop(lua, 1);
    return matches;
}

int get_enum_value(lua_State* lua, int index) {
    lua_getfield(lua, index, "value");
    // Raises a Lua error when the value is no number, so this belongs inside a protected call.
    const int value = luaL_checkint(lua, -1);
    lua_pop(lua, 1);
    return value;
}
