/*
 * Picks the prey for the inherited seek goal on every active update, and on a solid touch of the
 * target kills it and marks itself for removal; the blast follows in onDestroyed.
 */
#include "enemies/flyers/Tinycopter.h"

#include "core/GameObjectManager.h"
#include "player/Character.h"

void Tinycopter::update(float dt) {
    GameObject::update(dt);
    if (!isActive()) return;
    GameObject* target = getEnemyTarget();
    const Character* player = GameObjectManager::getInstance()->player;
    // The player's own state counts even when the target is another object: while he is hurt or
    // dead, the chase stops.
    const bool playerIsWell = player && !player->deadFlag && !player->hurtFlag;
    chase(playerIsWell && target && target->enable && target->isDetectable() ? target : nullptr);
}

void Tinycopter::BeginContact(b2Contact* contact) {
    GameObject::BeginContact(contact);
    GameObject* target = isActive() && isSolid(contact) ? touchesEnemyTarget(contact) : nullptr;
    if (!target) return;
    target->kill(this);
    destroyInTheNextTick = true;
}

void Tinycopter::onDestroyed() {
    blast(getWorldPos());
    Enemy::onDestroyed();
}
