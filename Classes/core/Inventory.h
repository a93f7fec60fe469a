#pragma once

#include "core/Component.h"

#include <string_view>
#include <vector>

class Item;

namespace Components {

/// The items that an object carries. They are its children; one that is removed from the level leaves the inventory.
class Inventory : public Component {
public:
    explicit Inventory(GameObject* owner);

    /// Attaches the item at the offset and equips it. True when it was not held before.
    bool addEquipement(Item* item, const b2Vec2& offset);

    /// False when the item is not held. Equipping a weapon puts the current one away.
    bool equip(Item* item, bool equipped);

    /// Removes the item from the level at once, or leaves it, disabled, where it is.
    void removeEquipement(Item* item, bool destroy);

    bool hasEquipement(const Item* item) const;
    Item* getEquipement(std::string_view name) const;

    // Copies, in the order of collecting, so that the caller may add and remove items as it walks them.
    std::vector<Item*> getAllEquipement() const { return allEquipement; }
    std::vector<Item*> getWeapons() const { return weapons; }

    /// Puts an empty weapon away.
    void update(float dt) override;

    Item* currentWeapon = nullptr;  ///< stays set while it is put away

private:
    void forget(const GameObject* object);

    std::vector<Item*> allEquipement;
    std::vector<Item*> weapons;
    Events::Subscription objectDestroyed;
};

}  // namespace Components
