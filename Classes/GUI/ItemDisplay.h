#pragma once

#include <string>

class Item;
class Weapon;
namespace engine {
class Node;
}

/// How the HUD and the inventory show what the player holds.
namespace gui {

/// Centres the item's picture, if it has one, on a share of the slot.
void addPortrait(engine::Node* slot, const Item& item, float share);
/// As "AMMO: 10".
std::string describeAmmo(const Weapon& weapon);

}
