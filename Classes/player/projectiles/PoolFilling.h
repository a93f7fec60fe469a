#pragma once

#include "core/GameObjectManager.h"
#include "core/Pool.h"
#include "engine/platform/Log.h"

/// Adds that many disabled objects of a profile to the pool. A profile that makes no T is logged and adds none.
template <class T>
void fillPool(Pool& pool, const std::string& profileName, int count) {
    for (int i = 0; i < count; ++i) {
        GameObject* object = GameObjectManager::getInstance()->createObject(profileName, b2Vec2_zero);
        if (object) object->setEnable(false);
        if (!dynamic_cast<T*>(object)) {
            engine::logError("The profile ", profileName, " makes nothing that can be pooled");
            return;
        }
        object->destructible = false;
        pool.addElem(object);
    }
}
