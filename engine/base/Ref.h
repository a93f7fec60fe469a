#pragma once

#include <cstddef>
#include <utility>

namespace engine {

/// Base of the reference-counted objects: nodes, actions, textures, materials. Make them with make().
class Counted {
public:
    Counted() { ++s_liveCount; }
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    virtual ~Counted() { --s_liveCount; }

    int getReferenceCount() const { return references; }
    static int getLiveCount() { return s_liveCount; }

private:
    template <class T>
    friend class Ref;
    template <class T, class... Args>
    friend T* make(Args&&... args);

    void retain() const { ++references; }
    void release() const;

    mutable int references = 1;  // the maker's, so that a constructor may hand out `this`
    static inline int s_liveCount = 0;
};

/// The counting pointer that keeps a Counted alive.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : Ref(target, target) {}
    Ref(const Ref& other) : Ref(other.object, other.counter) {}
    Ref(Ref&& other) noexcept
        : object(std::exchange(other.object, nullptr)), counter(std::exchange(other.counter, nullptr)) {}
    ~Ref() {
        if (counter) counter->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object, other.object);
        std::swap(counter, other.counter);
        return *this;
    }

    T* get() const { return object; }
    operator T*() const { return object; }
    T* operator->() const { return object; }
    T& operator*() const { return *object; }
    void reset() { *this = Ref(); }

private:
    Ref(T* target, const Counted* base) : object(target), counter(base) {
        if (counter) counter->retain();
    }

    T* object = nullptr;
    const Counted* counter = nullptr;  // kept apart, so that T may be only forward-declared
};

/// Keeps an object alive until the current phase of the frame ends.
void autorelease(const Counted* object);
void drainAutoreleased();

/// Makes a counted object that lives until the end of the frame, and beyond if a parent or a Ref takes it.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    autorelease(object);
    static_cast<const Counted*>(object)->release();
    return object;
}

}
