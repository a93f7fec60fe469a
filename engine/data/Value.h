#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueList = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;

/// What a property list or a map property holds: nothing, a truth value, a number, a text, a list or a dictionary.
class Value {
public:
    enum class Type { None, Bool, Int, Real, String, List, Map };

    Value();
    Value(bool value);
    Value(int value);
    Value(float value);
    Value(double value);
    Value(const char* text);
    Value(std::string text);
    Value(ValueList list);
    Value(ValueMap map);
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

    /// A dictionary's entry; none when it is absent or this is no dictionary.
    const Value& operator[](const std::string& key) const;

private:
    std::variant<std::monostate, bool, int, double, std::string, ValueList, ValueMap> content;
};

/// The entry under the key, or a none value.
const Value& lookUp(const ValueMap& map, const std::string& key);

}
