#pragma once

#include "player/weapons/Weapon.h"

/// One bullet at a time.
class PistolWeapon : public Weapon {
public:
    using Weapon::Weapon;

    std::string_view getTypeOfBullet() const override { return "Bullet"; }
};

/// Rattles in the holder's hands for as long as it has rounds.
class MachineGunWeapon : public Weapon {
public:
    using Weapon::Weapon;

    std::string_view getTypeOfBullet() const override { return "Bullet"; }
    void shoot() override;
};

/// A fan of three pellets that soon lose their speed.
class ShotgunWeapon : public Weapon {
public:
    using Weapon::Weapon;

    std::string_view getTypeOfBullet() const override { return "Bullet"; }
    void shoot() override;
};

/// One bullet to each side.
class DoublePistolWeapon : public Weapon {
public:
    using Weapon::Weapon;

    std::string_view getTypeOfBullet() const override { return "Bullet"; }
    void shoot() override;
};

/// A rocket, dead straight.
class BazookaWeapon : public Weapon {
public:
    using Weapon::Weapon;

    std::string_view getTypeOfBullet() const override { return "NukeBullet"; }
    void shoot() override;
};

/// Flames, which bring their own light.
class FlameThrowerWeapon : public Weapon {
public:
    FlameThrowerWeapon(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    std::string_view getTypeOfBullet() const override { return "FlameBullet"; }
};

/// Lobs a spinning grenade.
class GrenadeLauncherWeapon : public Weapon {
public:
    using Weapon::Weapon;

    std::string_view getTypeOfBullet() const override { return "GrenadeBullet"; }
    void shoot() override;
};

/// A bolt that bounces.
class LaserGunWeapon : public Weapon {
public:
    using Weapon::Weapon;

    std::string_view getTypeOfBullet() const override { return "LaserBullet"; }
};
