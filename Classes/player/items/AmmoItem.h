#pragma once

#include "player/items/Item.h"

class Weapon;

/// A box of rounds for one of the player's weapons, dropped by something he destroyed.
class AmmoItem : public Item {
public:
    /// Without a weapon it removes itself.
    AmmoItem(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world,
             Weapon* reloaded = nullptr);

    Weapon* getWeapon() const { return weapon; }

    /// One of the player's weapons that use up rounds, or null.
    static Weapon* getRandomWeaponToReload();
    static std::string getProfileNameForWeapon(const Weapon* weapon);
    /// Reads the profiles of all that an enemy may drop, so that a fight need not.
    static void preload();

private:
    void onItemCollected() override;

    engine::Weak<Weapon> weapon;
};
