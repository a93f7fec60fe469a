/*
 * Builds a fixed stock of projectiles for each profile name and lends them out by name. Nothing is
 * handed back explicitly: a projectile becomes free again by being disabled.
 */
#include "player/projectiles/BulletsPool.h"

#include "core/Profile.h"
#include "engine/particles/ParticleEmitter.h"
#include "physics/BodyBuilder.h"
#include "player/projectiles/PoolFilling.h"
#include "views/projectiles/FireRenderer.h"

namespace {
constexpr std::pair<const char*, int> k_stock[] = {
    {"Bullet", 10},        {"KillerBullet", 10},      {"LaserBullet", 10},      {"FlameBullet", 30},
    {"BombBullet", 10},    {"FragGrenadeBullet", 10}, {"SinusoidalBullet", 15}, {"MucusBullet", 5},
    {"MegaNukeBullet", 5}, {"NukeBullet", 1},         {"GrenadeBullet", 1},     {"SnowBallBullet", 5},
};
}

BulletsPool::BulletsPool() {
    // The map's keys only view the names, which is sound because they are literals of k_stock that
    // live as long as the program.
    for (const auto& [name, count] : k_stock) fillPool<Ammo>(pools[name], name, count);
}

void BulletsPool::preload() {
    for (const auto& [name, count] : k_stock) Profile::profileWithName(std::string(name) + ".plist");
    Profile::profileWithName("Fire.plist");
    engine::ParticleEmitter::preload(k_fireParticles);
}

Ammo* BulletsPool::getFirstElemAvailable(std::string_view name, COLLISION_MASK mask) {
    const auto found = pools.find(name);
    if (found == pools.end()) return nullptr;
    auto* projectile = static_cast<Ammo*>(found->second.getFirstElemAvailable());
    // The only one of its kind must be right out of play before it flies again.
    if (!projectile || (projectile->enable && found->second.size() == 1)) return nullptr;
    // Set at each loan, since the last shot may have left another mask on it.
    setMask(projectile->getMainFixture(), mask);
    return projectile;
}
