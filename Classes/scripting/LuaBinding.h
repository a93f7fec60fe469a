#pragma once

#include <box2d/b2_math.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "scripting/LuaState.h"

class GameObject;
class GameObjectBridge;

/// Turns C++ functions into Lua functions: the types of their parameters say how the arguments are read.
namespace LuaBinding {

/// The enumeration tables' names.
inline constexpr char k_emotions[] = "emotions";
inline constexpr char k_cinematicType[] = "cinematicType";
inline constexpr char k_cameraType[] = "cameraType";

/// An argument from an enumeration table; empty when it is anything else.
template <const char* Table>
struct Entry : std::optional<int> {};

/// Reads a call's arguments one after another. A wrong one raises a Lua argument error.
class Arguments {
public:
    /// A method insists on true or false; a global takes any value's truth.
    enum class Flags { strict, lenient };

    Arguments(lua_State* lua, int first, Flags flags) : lua(lua), index(first), flags(flags) {}

    void read(bool& flag);
    void read(float& number);
    /// An object id, of either sign.
    void read(unsigned& id);
    void read(b2Vec2& point);
    void read(std::string& text);
    /// All that are left, and at least one.
    void read(std::vector<std::string>& texts);

    template <const char* Table>
    void read(Entry<Table>& entry) {
        if (check_enum_type(lua, Table, index)) entry.emplace(get_enum_value(lua, index));
        ++index;
    }

private:
    double readNumber(double limit);

    lua_State* lua;
    int index;
    Flags flags;
};

// Each returns the number of values that it pushed.
int push(lua_State* lua, bool flag);
int push(lua_State* lua, int number);
int push(lua_State* lua, float number);
int push(lua_State* lua, const b2Vec2& point);
int push(lua_State* lua, const std::string& text);
/// A handle, or nil. It is the same Lua value for as long as a script holds it.
int push(lua_State* lua, GameObjectBridge* bridge);
/// The same, but a handle that does nothing in place of nil.
int pushEvenIfGone(lua_State* lua, GameObjectBridge* bridge);
/// The object's handle, or nothing.
int push(lua_State* lua, GameObject* object);

/// Calls the function with arguments of those types and pushes its result.
template <class... Parameters, class Function>
int invoke(lua_State* lua, Arguments arguments, Function function) {
    std::tuple<std::decay_t<Parameters>...> values;
    std::apply([&](auto&... value) { (arguments.read(value), ...); }, values);
    if constexpr (std::is_void_v<decltype(std::apply(function, values))>) {
        std::apply(function, values);
        return 0;
    } else {
        return push(lua, std::apply(function, values));
    }
}

/// Defines the class "GameObjectBridge".
void registerObjectClass(lua_State* lua);

/// Defines the global functions and the enumeration tables.
void registerGlobals(lua_State* lua);

}  // namespace LuaBinding
