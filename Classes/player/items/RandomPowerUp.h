#pragma once

#include "core/GameObject.h"

enum RANDOM_POWER_UP_TYPE : int {
    POWER_UP_BULLET_TIME,
    POWER_UP_INVISIBILITY,
    POWER_UP_GOD_MODE,
    POWER_UP_SHOTGUN,
    POWER_UP_DOUBLE_PISTOL,
    POWER_UP_BAZOOKA,
    POWER_UP_FLAME_THROWER,
    POWER_UP_GRENADE_LAUNCHER,
    POWER_UP_LASER_GUN,
    POWER_UP_MACHINE_GUN,
    POWER_UP_PISTOL,
    POWER_UP_SHIELD,
    POWER_UP_JET_PACK,
};

/// A short-lived pick-up that grants a surprise: a power for some seconds, a weapon or a piece of equipment.
class RandomPowerUp : public GameObject {
public:
    RandomPowerUp(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world,
                  RANDOM_POWER_UP_TYPE kind = getRandomPowerUpType());
    /// Reads all that a power-up may give.
    static void preload();

    /// A power or a weapon; never the shield or the jet pack.
    static RANDOM_POWER_UP_TYPE getRandomPowerUpType();

    void update(float dt) override;
    void BeginContact(b2Contact* contact) override;
    void onDestroyed() override;

    const RANDOM_POWER_UP_TYPE type;

private:
    bool taken = false;
};
