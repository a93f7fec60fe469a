#pragma once

#include "core/NonCopiable.h"

#include <box2d/b2_math.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tinyxml2 {
class XMLElement;
}

/// Members bound to names, so that they can be written to XML and read back.
namespace Attributes {

enum Flags : std::uint8_t {
    FLAG_READ = 1,
    FLAG_WRITE = 2,
    FLAG_OWNED = 4,     ///< the attribute deletes the value
    FLAG_CONSTANT = 8,  ///< FromString refuses to change the value, unless it is a text
    FLAG_SAVED = FLAG_READ | FLAG_WRITE,
};

/// Lists of path-node ids: "{{12,13,},{40,},}". Empty lists are written but not read back.
using IdLists = std::vector<std::vector<int>>;

/// The text form of a value. There is one for int, unsigned, float, double, bool, std::string, b2Vec2,
/// std::vector<b2Vec2> and IdLists.
template <class T>
struct TextForm {
    static std::string write(const T& value);

    /// False, with the value unchanged, when the text is no number or not a finite one. Lists are appended to.
    static bool read(const std::string& text, T& value);
};

/// A copy in lower case.
std::string CaseConverter(std::string_view text);

/// One named, bound value.
class AttributeBase {
public:
    virtual ~AttributeBase() = default;
    virtual bool FromString(const std::string& text) = 0;
    virtual std::string ToString() const = 0;
    std::string GetValue() const { return ToString(); }
    virtual void Destroy() = 0;

    int order = 0;  ///< position in its container, from 1
    std::uint8_t flags = FLAG_SAVED;
    std::string name;
};

template <class T>
class Attribute final : public AttributeBase {
public:
    explicit Attribute(T* bound) : value(bound) {}

    bool FromString(const std::string& text) override {
        const bool refuses = (flags & FLAG_CONSTANT) && !std::is_same_v<T, std::string>;
        return value && !refuses && TextForm<T>::read(text, *value);
    }
    std::string ToString() const override { return value ? TextForm<T>::write(*value) : std::string(); }
    void Destroy() override {
        delete value;
        value = nullptr;
    }

    T* value;
};

/// Owns attributes, in the order they were bound.
class AttributeContainerIO : NonCopiable {
public:
    virtual ~AttributeContainerIO();

    /// Appends the attributes whose name contains the filter, then sorts the vector into bind order.
    void GetAttributes(std::vector<AttributeBase*>& out, std::string_view filter) const;

protected:
    /// Takes the place of an attribute of the same name, if there is one.
    void add(std::string_view name, std::unique_ptr<AttributeBase> attribute, std::uint8_t flags);
    AttributeBase* find(std::string_view name) const;

    std::vector<std::unique_ptr<AttributeBase>> attributes;
};

/// Writes and reads its attributes as the children of one "attributes" element.
class AttributeContainerXmlIO : public AttributeContainerIO {
public:
    bool WriteXml(tinyxml2::XMLElement* parent) const;
    bool ReadXml(const tinyxml2::XMLElement* element);
};

/// Base of the classes that bind members.
template <class IO = AttributeContainerXmlIO>
class AttributeContainer : public IO {
public:
    /// Names are kept in lower case.
    template <class T>
    void Bind(std::string_view name, T* value, std::uint8_t flags = FLAG_SAVED) {
        this->add(name, std::make_unique<Attribute<T>>(value), flags);
    }
};

}  // namespace Attributes
