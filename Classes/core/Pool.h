#pragma once

#include "engine/base/Weak.h"

#include <cstdint>
#include <vector>

class GameObject;

/// Objects kept for reuse, in their order of creation. It owns none of them, and a deleted one drops out by itself.
class Pool {
public:
    void addElem(GameObject* object);
    void removeElem(int index);
    void removeElem(GameObject* object);
    int size() const;

    /// The first object that is not in play, or null.
    GameObject* getFirstElemAvailable();

    /// The object that was handed out longest ago, or null.
    GameObject* getOldestElem();

private:
    struct Element {
        engine::Weak<GameObject> object;
        std::int64_t stamp;  ///< the second in which it was added or last handed out
    };

    void dropDeleted();
    static GameObject* handOut(Element& element);

    std::vector<Element> elements;
};
