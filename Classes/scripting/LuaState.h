#pragma once

#include <lauxlib.h>
#include <lua.h>

#include <functional>
#include <optional>
#include <string>

#include "core/NonCopiable.h"

/// A Lua interpreter whose errors, and endless loops, are logged and stop nothing but the call that met them.
class LuaState : NonCopiable {
public:
    /// Pushes a call's arguments.
    using Arguments = std::function<void(lua_State*)>;

    LuaState();
    ~LuaState();

    lua_State* get() const { return state; }

    /// Runs a packaged script.
    void runFile(const std::string& file);

    /// Calls a global. Nothing when it is no function; else its result, or 0 when that is no number or the call failed.
    std::optional<int> call(const char* function, const Arguments& pushArguments = {});

private:
    bool runProtected(int argumentCount, int resultCount);

    lua_State* state;
    int callDepth = 0;
};

/// Defines a read-only global table of {value, type} entries from pairs of name and int, ended by a null name.
bool add_enum_to_lua(lua_State* lua, const char* name, ...);

/// Whether the value at the index is an entry of that table.
bool check_enum_type(lua_State* lua, const char* name, int index);
int get_enum_value(lua_State* lua, int index);
