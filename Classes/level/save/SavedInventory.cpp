/*
 * Writes the player's items to the save game and gives them back. On restoring, each element goes
 * one of two ways: an item placed in the level is looked up among the objects that exist now,
 * while any other is built anew from its profile. Both ways end in give, which hands the item to
 * the player. The weapon that was in hand is remembered during the loop and equipped again at the
 * end.
 */
#include "level/save/SavedInventory.h"

#include "core/Factory.h"
#include "core/GameObjectManager.h"
#include "core/Profile.h"
#include "engine/platform/Log.h"
#include "level/save/SaveXml.h"
#include "player/Character.h"
#include "player/weapons/Weapon.h"

namespace SavedInventory {

namespace {

using SaveXml::add;
using SaveXml::read;
using tinyxml2::XMLElement;

void writeItem(const Item& item, XMLElement& element) {
    add(element, "serializable", item.serializable);
    // The id is enough here, since the level's own file records its serializable objects.
    if (item.serializable) return add(element, "itemId", item.id);

    add(element, "itemType", item.profileName);
    add(element, "equiped", item.equipped);
    add(element, "itemName", item.name);
    add(element, "itemLevel", item.level);
    add(element, "isWeapon", item.isWeapon());
    if (const auto* weapon = dynamic_cast<const Weapon*>(&item)) add(element, "ammo", weapon->ammo);
}

// The flag is read as a number; a missing, empty or unreadable one counts as false.
bool readFlag(const XMLElement& element, const char* name) {
    return read<int>(element, name).value_or(0) != 0;
}

// An item that was not in use is also equipped first and then put away, so both kinds take the
// same way in.
void give(Character& player, Item* item, bool equipped, const b2Vec2& offset) {
    player.equip(item, true, offset);
    if (!equipped) player.equip(item, false, offset);
}

void restorePlacedItem(Character& player, const XMLElement& element) {
    const auto id = read<unsigned>(element, "itemId");
    auto* item = id ? dynamic_cast<Item*>(GameObjectManager::getInstance()->getObjFromId(*id)) : nullptr;
    // Skips an id that is missing or belongs to something other than an item.
    if (!item) return;
    item->setEnable(false);
    // The element holds no equipped flag for a placed item, so the object's own counts, as it
    // stands at this moment.
    give(player, item, item->equipped, b2Vec2_zero);
}

/// The level gets the object only once it has proved an item: a second player, say, would displace the first.
Item* createItem(const std::string& profileName) {
    const Profile* profile = Profile::profileWithName(profileName + ".plist");
    const auto& types = Factory<GameObject>::getMap();
    const auto type = types.find(profile->getDefaultAttributeForKeyAsString("type"));
    if (type == types.end()) return nullptr;

    GameObjectManager* level = GameObjectManager::getInstance();
    std::unique_ptr<GameObject> object = type->second.create(profile, b2Vec2_zero, false, level->world);
    auto* item = dynamic_cast<Item*>(object.get());
    // The object is still owned here, so returning destroys it before the level has seen it.
    if (!item) return nullptr;
    // The move changes the owner and not the address, so item stays valid.
    level->addGameObject(std::move(object));
    item->setEnable(profile->getDefaultAttributeForKeyAsBool("enabled"));
    return item;
}

/// Returns the item when it is a weapon that was in his hands.
Weapon* restoreTravellingItem(Character& player, const XMLElement& element) {
    const auto type = read<std::string>(element, "itemType");
    if (!type) return nullptr;
    Item* item = createItem(*type);
    if (!item) {
        engine::logError("game.xml: ", *type, " is no item");
        return nullptr;
    }

    const bool equipped = readFlag(element, "equiped");
    give(player, item, equipped, item->offset);
    // Name and level keep the values of the newly made item when the save has none.
    item->name = read<std::string>(element, "itemName").value_or(item->name);
    item->level = read<int>(element, "itemLevel").value_or(item->level);

    auto* weapon = readFlag(element, "isWeapon") ? dynamic_cast<Weapon*>(item) : nullptr;
    if (!weapon) return nullptr;
    // Keeps the ammo within the magazine: with a capacity of 30, a saved 50 becomes 30 and a saved
    // -3 becomes 0.
    weapon->ammo = std::max(0, std::min(read<int>(element, "ammo").value_or(weapon->ammo), weapon->magazineCapacity));
    return equipped ? weapon : nullptr;
}

}

void write(const Character& player, tinyxml2::XMLDocument& game) {
    XMLElement* inventory = add(game, "inventory");
    for (const Item* item : player.getInventory()) writeItem(*item, *add(*inventory, "item"));
}

void restore(Character& player, const tinyxml2::XMLDocument& game) {
    Weapon* inHand = nullptr;
    SaveXml::forEach(game, "inventory", "item", [&](const XMLElement& element) {
        if (readFlag(element, "serializable")) {
            restorePlacedItem(player, element);
        } else if (Weapon* weapon = restoreTravellingItem(player, element)) {
            inHand = weapon;
        }
    });
    // Equipped last, so the outcome does not depend on where the weapon stood in the list.
    if (inHand) player.equip(inHand, true, b2Vec2_zero);
}

}
