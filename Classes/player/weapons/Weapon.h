#pragma once

#include "player/items/Item.h"

class Ammo;

namespace Components {
class WeaponRenderer;
}

/// A gun. While it is the player's current one and shoot is held, it fires projectiles from the pool.
class Weapon : public Item {
public:
    Weapon(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void update(float dt) override;
    void receiveMessage(int messageId, const MessageArgs& args) override;
    void attachTo(GameObject* holder, const b2Vec2* position, float radians) override;
    bool isWeapon() const override { return true; }

    /// The name of its projectile in the pool.
    virtual std::string_view getTypeOfBullet() const = 0;
    /// One pull of the trigger. By default: one projectile straight ahead, with a little spread.
    virtual void shoot();
    void reload();
    void playSoundEffect() const;
    /// Shows a copy of the gun being tossed over the holder's shoulder.
    void throwUnusedWeapon();

    const int magazineCapacity;
    const bool infiniteAmmo;
    int ammo;
    bool hasShot = false;  ///< in this frame

protected:
    // The steps of a shot, in their order.
    bool canFire() const { return parent && (infiniteAmmo || ammo > 0); }
    /// Takes the first projectile, and with it spends a round, bangs and flashes. Null when there is no shot.
    Ammo* beginShot();
    Ammo* takeProjectile() const;
    void spendRound();
    /// The vector (forward, lateral), turned with the holder.
    b2Vec2 aim(float forward, float lateral) const;
    static float randomSpread();
    void fire(Ammo& projectile, const b2Vec2& direction, float strength = 1.0f) const;
    void throwCartridge() const;
    void applyRecoil(const b2Vec2& direction) const;
    /// Jolts the gun in the holder's hands and plays its muzzle animation.
    void kick();

    bool muzzleLight = true;

private:
    b2Vec2 heldPosition() const { return {getFacing() * attachPos.x, attachPos.y}; }

    const int reloadValue;
    const float delayBetweenShoots;
    const float bulletOffset;
    const float bulletImpulse;
    const float recoil;
    const bool createBulletClip;
    const std::string shootSound;
    float lastShootTime = 0.0f;
    b2Vec2 attachPos{0.0f, 0.0f};
    bool handsBusy = false;
    Components::WeaponRenderer* renderer;
    Events::Subscription enableChanged;
};
