/*
 * Reads message arguments by position and type. The accessors each name a type and a fallback, and
 * read does the checking.
 */
#include "core/Messages.h"

template <class T>
T MessageArgs::read(int index, T fallback) const {
    if (index < 0 || index >= std::ssize(arguments)) return fallback;
    // Kinds are not converted: an argument sent as the int 3 reads as 0.0 through number.
    const T* value = std::get_if<T>(&arguments[index].value);
    return value ? *value : fallback;
}

GameObject* MessageArgs::object(int index) const {
    return read<GameObject*>(index, nullptr);
}

b2Body* MessageArgs::body(int index) const {
    return read<b2Body*>(index, nullptr);
}

b2Fixture* MessageArgs::fixture(int index) const {
    return read<b2Fixture*>(index, nullptr);
}

b2Vec2 MessageArgs::point(int index) const {
    return read(index, b2Vec2_zero);
}

const char* MessageArgs::text(int index) const {
    return read<const char*>(index, "");
}

int MessageArgs::integer(int index) const {
    return read(index, 0);
}

float MessageArgs::number(int index) const {
    return read(index, 0.0f);
}
