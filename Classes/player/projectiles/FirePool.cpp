/*
 * Fills one pool with five fires and lends them out; nothing else goes in, so the casts to Fire
 * hold.
 */
#include "player/projectiles/FirePool.h"

#include "player/projectiles/PoolFilling.h"
#include "world/hazards/Fire.h"

namespace {
constexpr int k_fires = 5;
}

FirePool::FirePool() {
    fillPool<Fire>(pool, "Fire", k_fires);
}

Fire* FirePool::getFirstElemAvailable() {
    return static_cast<Fire*>(pool.getFirstElemAvailable());
}

Fire* FirePool::getOldestElem() {
    return static_cast<Fire*>(pool.getOldestElem());
}
