#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Value;

/// A moment that a property list holds, counted from the first of January 2001, UTC.
struct Date {
    std::int32_t seconds = 0;
    std::int32_t microseconds = 0;
    bool operator==(const Date&) const = default;
};

/// Raw bytes that a property list holds.
struct Bytes {
    std::string bytes;
    bool operator==(const Bytes&) const = default;
};

using ValueList = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;

/// What a property list or a map property holds: nothing, a truth value, a number, a text, a list or a dictionary.
/// A date or raw bytes are only carried, so that a property list written again keeps them; they convert to nothing.
class Value {
public:
    enum class Type { None, Bool, Int, Real, String, List, Map, Date, Bytes };

    Value();
    Value(bool value);
    Value(int value);
    Value(float value);
    Value(double value);
    Value(const char* text);
    Value(std::string text);
    Value(ValueList list);
    Value(ValueMap map);
    Value(Date date);
    Value(Bytes bytes);
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    bool operator==(const Value& other) const;

    Type getType() const { return static_cast<Type>(content.index()); }
    bool isNone() const { return getType() == Type::None; }

    /// A text gives its leading number; anything without a finite one gives 0.
    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    /// A number is true unless 0, a text unless "0" or "false".
    bool asBool() const;
    std::string asString() const;
    /// Empty when the value is of another type.
    const ValueList& asList() const;
    const ValueMap& asMap() const;
    const Date& asDate() const;
    const Bytes& asBytes() const;

    /// A dictionary's entry; none when it is absent or this is no dictionary.
    const Value& operator[](const std::string& key) const;

private:
    std::variant<std::monostate, bool, int, double, std::string, ValueList, ValueMap, Date, Bytes> content;
};

/// The entry under the key, or a none value.
const Value& lookUp(const ValueMap& map, const std::string& key);

}
