/*
 * Moves values between the Lua stack and C++. Arguments keeps the index of the next argument and
 * each read steps past what it took, so parameters are read in their declared order, and a point
 * uses up two places. The push functions return how many values they left, which Lua needs as the
 * result count.
 */
#include "scripting/LuaBinding.h"

#include <cmath>
#include <cstdint>

#include "core/GameObject.h"

namespace LuaBinding {

namespace {

constexpr double k_largestNumber = 1e9;  // the physics aborts on what is not finite, or overflows on the way
constexpr double k_largestId = 4294967295.0;

}  // namespace

void Arguments::read(bool& flag) {
    if (flags == Flags::strict) luaL_checktype(lua, index, LUA_TBOOLEAN);
    flag = lua_toboolean(lua, index++);
}

void Arguments::read(float& number) {
    number = static_cast<float>(readNumber(k_largestNumber));
}

void Arguments::read(unsigned& id) {
    // Goes through a signed integer because converting a negative double straight to unsigned is
    // undefined; -1 becomes 4294967295.
    id = static_cast<unsigned>(static_cast<std::int64_t>(readNumber(k_largestId)));
}

void Arguments::read(b2Vec2& point) {
    read(point.x);
    read(point.y);
}

void Arguments::read(std::string& text) {
    text = luaL_checkstring(lua, index++);
}

void Arguments::read(std::vector<std::string>& texts) {
    // Reads before it tests, so that a call without any text raises an argument error.
    do {
        read(texts.emplace_back());
    } while (index <= lua_gettop(lua));
}

double Arguments::readNumber(double limit) {
    const double number = luaL_checknumber(lua, index);
    // NaN fails this comparison too.
    luaL_argcheck(lua, std::abs(number) <= limit, index, "number out of range");
    ++index;
    return number;
}

int push(lua_State* lua, bool flag) {
    lua_pushboolean(lua, flag);
    return 1;
}

int push(lua_State* lua, int number) {
    lua_pushinteger(lua, number);
    return 1;
}

int push(lua_State* lua, float number) {
    lua_pushnumber(lua, number);
    return 1;
}

int push(lua_State* lua, const b2Vec2& point) {
    push(lua, point.x);
    push(lua, point.y);
    return 2;
}

int push(lua_State* lua, const std::string& text) {
    lua_pushlstring(lua, text.data(), text.size());
    return 1;
}

int push(lua_State* lua, GameObject* object) {
    return object ? push(lua, object->bridge.get()) : 0;
}

}  // namespace LuaBinding
