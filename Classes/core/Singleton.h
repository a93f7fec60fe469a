#pragma once

#include "core/NonCopiable.h"

#include <type_traits>
#include <utility>

/// The one instance of a manager class, made on first access. It can be reached throughout its own constructor and
/// destructor.
template <class T>
class Singleton : NonCopiable {
public:
    static T* getInstance() { return s_instance ? findInstance() : new T(); }

    /// The instance, or null when there is none. Destructors use this, so as not to bring a manager back.
    static T* findInstance() { return static_cast<T*>(s_instance); }

    static void destroyInstance() { delete s_instance; }

    virtual ~Singleton() {
        if (s_instance == this) s_instance = nullptr;
    }

protected:
    Singleton() { s_instance = this; }

private:
    static inline Singleton* s_instance = nullptr;
};

/// A singleton whose first user passes the constructor's arguments; later arguments are ignored.
template <class T>
class VariadicSingleton : public Singleton<T> {
public:
    /// Without arguments, and with no default constructor to call, this only finds the instance.
    template <class... Args>
    static T* getInstance(Args&&... args) {
        if constexpr (sizeof...(Args) > 0 || std::is_default_constructible_v<T>) {
            if (!Singleton<T>::findInstance()) return new T(std::forward<Args>(args)...);
        }
        return Singleton<T>::findInstance();
    }
};
