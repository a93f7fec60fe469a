/*
 * Makes an ammo box for a given weapon and refills that weapon when the box is collected. The
 * static helpers pick a weapon that uses up rounds and name the profile of its box, while Item
 * handles the contact and the approach.
 */
#include "player/items/AmmoItem.h"

#include <map>

#include "core/GameObjectManager.h"
#include "core/Profile.h"
#include "core/Sound.h"
#include "engine/base/Random.h"
#include "player/Character.h"
#include "player/weapons/Weapon.h"
#include "views/items/PickupRenderers.h"

namespace {
const std::map<std::string_view, const char*> k_profiles = {
    {"MachineGunWeapon", "MachineGunAmmoItem.plist"},     {"FlameThrowerWeapon", "FlameThrowerAmmoItem.plist"},
    {"DoublePistolWeapon", "DoublePistolAmmoItem.plist"}, {"GrenadeLauncherWeapon", "GrenadeLauncherAmmoItem.plist"},
    {"BazookaWeapon", "BazookaAmmoItem.plist"},           {"ShotgunWeapon", "ShotgunAmmoItem.plist"},
};
constexpr const char* k_otherProfile = "LaserGunAmmoItem.plist";
}

AmmoItem::AmmoItem(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world, Weapon* reloaded)
    : Item(profile, position, serializable, world), weapon(reloaded) {
    // Returning early leaves the item without a body or renderer for the short time until it is
    // removed.
    if (!weapon) {
        destroyInTheNextTick = true;
        return;
    }
    createSolidBody(b2_dynamicBody);
    addComponent<Components::AmmoItemRenderer>(this, profile);
}

void AmmoItem::onItemCollected() {
    Item::onItemCollected();
    // By now the weapon may be destroyed, which empties the weak pointer, or no longer held. The
    // message and sound follow even then.
    if (weapon && GameObjectManager::getInstance()->player->hasEquipement(weapon)) weapon->reload();
    announce(name);
    playSound(k_pickUpSound);
}

Weapon* AmmoItem::getRandomWeaponToReload() {
    const Character* player = GameObjectManager::getInstance()->player;
    if (!player) return nullptr;
    std::vector<Item*> weapons = player->getWeapons();
    // The list is the player's own copy for the caller, so erasing from it leaves his inventory
    // unchanged.
    std::erase_if(weapons, [](const Item* held) { return static_cast<const Weapon*>(held)->infiniteAmmo; });
    if (weapons.empty()) return nullptr;
    return static_cast<Weapon*>(weapons[engine::random::below(static_cast<int>(weapons.size()))]);
}

std::string AmmoItem::getProfileNameForWeapon(const Weapon* weapon) {
    // "ShotgunWeapon" gives "ShotgunAmmoItem.plist"; a class name that is not in the table gives
    // k_otherProfile.
    const auto found = k_profiles.find(weapon->getClassName());
    return found != k_profiles.end() ? found->second : k_otherProfile;
}

void AmmoItem::preload() {
    for (const auto& [weapon, file] : k_profiles) Profile::profileWithName(file);
    Profile::profileWithName(k_otherProfile);
}
