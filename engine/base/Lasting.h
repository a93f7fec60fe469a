#pragma once

namespace engine {

/// Program-wide state that is made on first use and never destroyed, so that any static's destructor may reach it.
template <class T>
class Lasting {
public:
    T& operator*() {
        if (!object) object = new T();
        return *object;
    }
    T* operator->() { return &**this; }

private:
    T* object = nullptr;
};

}
