#pragma once

#include <cstddef>
#include <memory>

namespace engine {

/// Base of everything that a Weak can point at.
class Trackable {
public:
    Trackable() = default;
    Trackable(const Trackable&) {}
    Trackable& operator=(const Trackable&) { return *this; }

    /// A flag that turns false when this object goes.
    const std::shared_ptr<bool>& lifeFlag() const {
        if (!alive) alive = std::make_shared<bool>(true);
        return alive;
    }

protected:
    ~Trackable() {
        if (alive) *alive = false;
    }

    /// Makes every weak reference read null already, for a destructor that calls out to others.
    void expireWeakReferences() { *lifeFlag() = false; }

private:
    mutable std::shared_ptr<bool> alive;
};

/// A pointer to an object that someone else owns; it reads null once the object is gone.
/// T needs to be complete only where a pointer is stored into it.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* target) : object(target), alive(target ? target->lifeFlag() : nullptr) {}

    T* get() const { return alive && *alive ? object : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    void reset() { *this = Weak(); }

private:
    T* object = nullptr;
    std::shared_ptr<bool> alive;
};

}
