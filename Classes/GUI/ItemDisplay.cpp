/*
 * Puts an item's picture into a slot and words a weapon's ammunition.
 */
#include "GUI/ItemDisplay.h"

#include "GUI/Widgets.h"
#include "core/LanguageManager.h"
#include "core/PortraitComponent.h"
#include "player/weapons/Weapon.h"

using namespace engine;

void gui::addPortrait(Node* slot, const Item& item, float share) {
    const auto* portrait = item.getComponent<Components::PortraitComponent>();
    if (!portrait || !portrait->sprite) return;
    // A new sprite from the same frame, so the item's own stays untouched. Each call adds another
    // picture to the slot.
    Sprite* picture = addAt(slot, Sprite::createWithFrame(portrait->sprite->getFrame()), k_anchorCenter);
    scaleToFit(picture, slot->getContentSize() * share);
}

std::string gui::describeAmmo(const Weapon& weapon) {
    return translate("AMMO") + ": " + std::to_string(weapon.ammo);
}
