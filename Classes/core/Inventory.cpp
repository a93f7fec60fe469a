/*
 * Tracks the carried items in two lists, all items and the weapons among them, plus a pointer to
 * the current weapon. None of these own the items, so forget clears an item from all three when
 * its destruction is announced. An item has to be listed before equip accepts it.
 */
#include "core/Inventory.h"

#include "core/GameObjectManager.h"
#include "player/weapons/Weapon.h"

namespace Components {

Inventory::Inventory(GameObject* owner)
    : Component(owner),
      objectDestroyed(GameObject::s_onGameObjectDestroyed.subscribe([this](GameObject* object) { forget(object); })) {}

bool Inventory::addEquipement(Item* item, const b2Vec2& offset) {
    const bool isNew = !hasEquipement(item);
    if (isNew) {
        // An item that already has a parent stays attached there, and the offset is ignored.
        if (!item->parent) item->attachTo(owner, &offset, 0.0f);
        allEquipement.push_back(item);
        if (item->isWeapon()) weapons.push_back(item);
    }
    equip(item, true);
    return isNew;
}

bool Inventory::equip(Item* item, bool equipped) {
    if (!hasEquipement(item)) return false;
    if (equipped && item->isWeapon()) {
        // Before the first weapon, currentWeapon is null, which is not in the list, so this call
        // does nothing.
        equip(currentWeapon, false);
        currentWeapon = item;
    }
    item->equipped = equipped;
    // Putting away always disables; equipping enables only the items that ask for it.
    if (!equipped || item->shouldBeEnabledWhenEquiped) item->setEnable(equipped);
    return true;
}

void Inventory::removeEquipement(Item* item, bool destroy) {
    // Comes first, so that the announcement of the removal finds nothing left to erase here.
    forget(item);
    item->setEnable(false);
    item->equipped = false;
    if (destroy) {
        item->destroyInTheNextTick = true;
        GameObjectManager::getInstance()->removeGameObject(item);
    } else {
        item->attachTo(nullptr, nullptr, 0.0f);
    }
}

bool Inventory::hasEquipement(const Item* item) const {
    return std::ranges::count(allEquipement, item) > 0;
}

Item* Inventory::getEquipement(std::string_view name) const {
    const auto found = std::ranges::find(allEquipement, name, &Item::name);
    return found == allEquipement.end() ? nullptr : *found;
}

void Inventory::update(float) {
    const auto* weapon = dynamic_cast<Weapon*>(currentWeapon);
    if (isActive() && weapon && !weapon->infiniteAmmo && weapon->ammo <= 0) equip(currentWeapon, false);
}

void Inventory::forget(const GameObject* object) {
    std::erase(allEquipement, object);
    std::erase(weapons, object);
    if (currentWeapon == object) currentWeapon = nullptr;
}

}
