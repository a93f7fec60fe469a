/*
 * Holds one kind of content in a variant and converts it on request. The numeric readers go
 * through asDouble(), which turns non-finite numbers into 0, and then narrow the result; the
 * readers of lists, maps, dates and bytes return a reference to the content or to a shared empty
 * object. getType() casts the variant's index, so the enum and the variant must list their types
 * in the same order.
 */
#include "engine/data/Value.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <limits>

#include "engine/platform/Log.h"

namespace engine {
namespace {
constexpr int k_realDigits = 7;

// Casting a double beyond the target's range is undefined, so it is clamped first: 3e9 gives the
// int 2147483647. NaN would pass through std::clamp, so callers must rule it out.
template <class Number>
Number clampedTo(double value) {
    using Limits = std::numeric_limits<Number>;
    return static_cast<Number>(std::clamp<double>(value, Limits::lowest(), Limits::max()));
}

// The empty object is static, so a reference to it outlives the call; one to held content lasts
// only until the Value changes or dies.
template <class T, class Variant>
const T& getOrEmpty(const Variant& content) {
    static const T empty;
    const T* held = std::get_if<T>(&content);
    return held ? *held : empty;
}
}

Value::Value() = default;
Value::Value(bool value) : content(value) {}
Value::Value(int value) : content(value) {}
Value::Value(float value) : content(double{value}) {}
Value::Value(double value) : content(value) {}
// Without this overload a text literal would turn into a bool. Null gives an empty text, not none.
Value::Value(const char* text) : content(std::string(text ? text : "")) {}
Value::Value(std::string text) : content(std::move(text)) {}
Value::Value(ValueList list) : content(std::move(list)) {}
Value::Value(ValueMap map) : content(std::move(map)) {}
Value::Value(Date date) : content(date) {}
Value::Value(Bytes bytes) : content(std::move(bytes)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

// The type counts too: the int 1 differs from the real 1.0.
bool Value::operator==(const Value& other) const {
    return content == other.content;
}

int Value::asInt() const {
    return clampedTo<int>(asDouble());
}

float Value::asFloat() const {
    return clampedTo<float>(asDouble());
}

double Value::asDouble() const {
    double number = 0.0;
    switch (getType()) {
        case Type::Bool: number = std::get<bool>(content); break;
        case Type::Int: number = std::get<int>(content); break;
        case Type::Real: number = std::get<double>(content); break;
        case Type::String: number = std::strtod(std::get<std::string>(content).c_str(), nullptr); break;
        default: break;
    }
    return std::isfinite(number) ? number : 0.0;
}

bool Value::asBool() const {
    // Texts are judged before any conversion, since "yes" has the number 0; the text "0.0" is
    // therefore true.
    if (const auto* text = std::get_if<std::string>(&content)) return *text != "0" && *text != "false";
    return asDouble() != 0.0;
}

std::string Value::asString() const {
    switch (getType()) {
        case Type::Bool: return asBool() ? "true" : "false";
        case Type::Int: return std::to_string(asInt());
        // Seven digits hide the noise of a widened float: 0.1f is stored as about 0.1000000015 and
        // written as 0.1.
        case Type::Real: return concat(std::setprecision(k_realDigits), asDouble());
        default: return getOrEmpty<std::string>(content);
    }
}

const ValueList& Value::asList() const {
    return getOrEmpty<ValueList>(content);
}

const ValueMap& Value::asMap() const {
    return getOrEmpty<ValueMap>(content);
}

const Date& Value::asDate() const {
    return getOrEmpty<Date>(content);
}

const Bytes& Value::asBytes() const {
    return getOrEmpty<Bytes>(content);
}

const Value& Value::operator[](const std::string& key) const {
    return lookUp(asMap(), key);
}

const Value& lookUp(const ValueMap& map, const std::string& key) {
    static const Value none;
    // Unlike the map's own operator[], find() adds no entry for a missing key.
    const auto entry = map.find(key);
    return entry != map.end() ? entry->second : none;
}

}
