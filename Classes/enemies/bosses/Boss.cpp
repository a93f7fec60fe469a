/*
 * Makes bosses fireproof and, after loading, removes without drops one whose life has run out
 * though its maximum is positive.
 */
#include "enemies/bosses/Boss.h"

Boss::Boss(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : GameObject(profile, position, serializable, world) {
    flammable = false;
}

void Boss::onGameSerializationFinished(int token) {
    GameObject::onGameSerializationFinished(token);
    if (life > 0.0f || maxLife <= 0.0f) return;
    destroyInTheNextTick = true;
    noDrops = true;
}
