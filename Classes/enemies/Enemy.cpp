/*
 * Gives enemies their shared ways of turning, shooting, dealing damage by touch and breaking up.
 * Facing is kept in flipped, true for left, and is set from the target, the motion or the profile.
 * Target and projectile may both be missing at any moment, so the methods check for null and then
 * leave things as they are.
 */
#include "enemies/Enemy.h"

#include "core/GameObjectManager.h"
#include "core/Lights.h"
#include "core/Profile.h"
#include "engine/base/Random.h"
#include "physics/PhysicsFunctions.h"
#include "player/Character.h"
#include "player/projectiles/Ammo.h"
#include "player/projectiles/BulletsPool.h"
#include "views/ExploitableRenderComponent.h"
#include "world/explosions/ExplosionManager.h"

namespace {
constexpr float k_minFacingSpeed = 0.1f;  // m/s

constexpr float k_rifleLength = 0.5f;  // metres
constexpr float k_rifleImpulse = 0.04f;
constexpr float k_rifleSpread = 0.07f;
}  // namespace

Character* getChasablePlayer() {
    Character* player = GameObjectManager::getInstance()->player;
    return player && player == getEnemyTarget() && !player->deadFlag && !player->hurtFlag ? player : nullptr;
}

Enemy::Enemy(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : GameObject(profile, position, serializable, world) {}

void Enemy::onDestroyed() {
    GameObject::onDestroyed();
    auto* view = getComponent<Components::ExploitableRenderComponent>();
    // Without this view there is no explosion sound either, even when explodesWhenDestroyed is
    // set.
    if (!view) return;
    view->explode(explodesWhenDestroyed);
    if (explodesWhenDestroyed) playProfileSoundNearTarget("explosion");
}

std::string Enemy::getStateName() const {
    return stateMachine ? stateMachine->getCurrentState()->getName() : "";
}

float Enemy::distanceSquaredTo(const GameObject& other) const {
    return b2DistanceSquared(getWorldPos(), other.getWorldPos());
}

void Enemy::faceTarget() {
    // With the target at exactly the same x, the enemy faces right.
    if (const GameObject* target = getEnemyTarget()) flipped = target->getWorldPos().x < getWorldPos().x;
}

void Enemy::faceMotion() {
    const float velocity = getLinearVelocity().x;
    // The threshold keeps an enemy that trembles near rest from flickering between sides: 0.05 m/s
    // changes nothing, -0.5 m/s turns it left.
    if (std::abs(velocity) > k_minFacingSpeed) flipped = velocity < 0.0f;
}

void Enemy::fireRifle(const std::string& projectileName) {
    Ammo* bullet = takeProjectile(projectileName);
    // Leaving before the flash means that an empty pool shows no sign of a shot.
    if (!bullet) return;
    createLightFlash(getWorldPos());
    b2Vec2 direction = directionOf(getWorldAngle());
    // Only x is mirrored, so a barrel tilted upward stays so when the enemy faces left. The spread
    // is then added to y: a level shot gets a y between -0.07 and 0.07, at most about 4 degrees
    // off.
    direction.x *= getFacing();
    direction.y += engine::random::range(-k_rifleSpread, k_rifleSpread);
    // The same direction gives the starting point and the impulse, so the shot flies along the
    // line from the enemy through its muzzle.
    bullet->launch(getWorldPos() + k_rifleLength * direction, k_rifleImpulse * direction);
}

void Enemy::readFacing(const Profile* profile) {
    flipped = profile->getDefaultAttributeForKeyAsFloat("flipped") != 0.0f;
}

Ammo* Enemy::takeProjectile(const std::string& projectileName) {
    return BulletsPool::getInstance()->getFirstElemAvailable(projectileName, MASK_ENEMY_BULLET);
}

// This launches nothing; the caller has to fire the projectile itself.
void Enemy::showCannonFire() const {
    playProfileSoundNearTarget("shoot");
    createLightFlash(getWorldPos());
}

void Enemy::hurtTouchedTarget(b2Contact* contact) {
    // An inactive enemy does no harm, even if a contact still reaches it.
    if (!isActive()) return;
    if (GameObject* target = touchesEnemyTarget(contact)) target->hurt(damage, this);
}

void Enemy::blast(const b2Vec2& centre) {
    GameObjectManager::getInstance()->getExplosionManager()->explode(centre);
}
