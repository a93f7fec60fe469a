#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <typeinfo>

class Profile;
class b2World;
struct b2Vec2;

/// Makes objects by the name of their class. The table of game objects is in ObjectTypes.cpp.
template <class Base>
class Factory {
public:
    struct Type {
        std::unique_ptr<Base> (*create)(const Profile* profile, const b2Vec2& position, bool serializable, b2World*);
        const std::type_info* info;
        void (*preload)();  ///< reads what an object of the type reads besides its profile; may be null
    };
    using Map = std::map<std::string_view, Type>;

    static const Map& getMap();

    /// The name under which the object's class stands in the table; empty when it does not.
    static std::string_view nameOf(const Base& object) {
        for (const auto& [name, type] : getMap()) {
            if (*type.info == typeid(object)) return name;
        }
        return {};
    }
};

class GameObject;
template <>
const Factory<GameObject>::Map& Factory<GameObject>::getMap();
