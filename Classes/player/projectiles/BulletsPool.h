#pragma once

#include <map>

#include "core/CollisionFilters.h"
#include "core/Pool.h"
#include "core/Singleton.h"
#include "player/projectiles/Ammo.h"

/// Every projectile of a level, made at its first shot and reused from then on.
class BulletsPool : public Singleton<BulletsPool> {
public:
    BulletsPool();

    /// Reads what the first shot, and the fires that it may start, would otherwise read in the middle of a fight.
    static void preload();

    /// A free projectile of that profile, set to collide with the mask, for the caller to launch.
    /// Null when all are in flight or the name is unknown.
    Ammo* getFirstElemAvailable(std::string_view name, COLLISION_MASK mask);

private:
    std::map<std::string_view, Pool> pools;
};
