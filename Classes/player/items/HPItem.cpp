/*
 * Adds the item's own life to the player's when he collects it.
 */
#include "player/items/HPItem.h"

#include <algorithm>

#include "core/GameObjectManager.h"
#include "core/Sound.h"
#include "player/Character.h"
#include "views/SpriteRenderer.h"

HPItem::HPItem(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : Item(profile, position, serializable, world) {
    createSensorBody(*profile);
    addComponent<Components::SpriteRenderer>(this, profile, 1)->setAnimation("HPItemIdle", true);
}

void HPItem::onItemCollected() {
    Item::onItemCollected();
    Character* player = GameObjectManager::getInstance()->player;
    // The sum is kept between 0 and maxLife: 80 plus 30 with a maximum of 100 gives 100. A dead
    // player gains nothing, though the message and sound still follow.
    if (!player->deadFlag) player->life = std::max(std::min(player->life + life, player->maxLife), 0.0f);
    announce("Health");
    playSound(k_pickUpSound);
}
