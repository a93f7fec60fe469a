#pragma once

#include "core/SafeList.h"

class GameObject;

/// A set of game objects that someone else owns, in their order of creation. A deleted object drops out by itself, and
/// a range-for survives any change to the set.
template <class T = GameObject>
class ObjectSet {
public:
    /// True when the object was not in the set before.
    bool insert(T* object) { return object && list.insert(object->creationOrder, engine::Weak<T>(object)); }

    /// True when the object was in the set.
    template <class Object>
    bool erase(const Object* object) {
        return object && list.takeKey(object->creationOrder).get();
    }

    template <class Object>
    bool contains(const Object* object) const {
        return object && list.hasKey(object->creationOrder);
    }

    void clear() { list.clear(); }
    bool empty() const { return list.empty(); }
    std::size_t size() const { return list.size(); }

    /// The oldest object, or null.
    T* front() const { return list.front(); }

    auto begin() const { return list.begin(); }
    auto end() const { return list.end(); }

private:
    SafeList<engine::Weak<T>> list;
};
