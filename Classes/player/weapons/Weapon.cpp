/*
 * Runs a gun from the trigger to the recoil. Each frame update checks the holder, the shoot input
 * and the delay, then calls the virtual shoot, which subclasses rebuild from the same protected
 * steps. beginShot decides whether there is a shot at all; aim, fire and the steps after it use
 * parent unchecked, so they may run only once it has returned a projectile. Messages about the
 * holder's movement hide and show the gun, and attachTo switches its physics off while it is held.
 */
#include "player/weapons/Weapon.h"

#include <algorithm>

#include "core/GameObjectManager.h"
#include "core/InputManager.h"
#include "core/Lights.h"
#include "core/Profile.h"
#include "core/Sound.h"
#include "engine/base/Random.h"
#include "physics/PhysicsFunctions.h"
#include "player/projectiles/BulletsPool.h"
#include "views/items/WeaponRenderer.h"
#include "world/ParticleManagerObject.h"

namespace {
constexpr float k_spread = 0.07f;  // sideways, for each metre forward
constexpr float k_kickX = 0.1f;    // metres
constexpr float k_kickY = 0.05f;
}

Weapon::Weapon(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : Item(profile, position, serializable, world),
      magazineCapacity(profile->getDefaultAttributeForKeyAsInt("magazineCapacity")),
      infiniteAmmo(profile->getDefaultAttributeForKeyAsBool("infiniteAmmo")),
      ammo(magazineCapacity),
      reloadValue(profile->getDefaultAttributeForKeyAsInt("reloadValue")),
      delayBetweenShoots(profile->getDefaultAttributeForKeyAsFloat("delayBetweenShoots")),
      bulletOffset(profile->getDefaultAttributeForKeyAsFloat("bulletOffset")),
      bulletImpulse(profile->getDefaultAttributeForKeyAsFloat("bulletImpulse")),
      recoil(profile->getDefaultAttributeForKeyAsFloat("recoil")),
      createBulletClip(profile->getDefaultAttributeForKeyAsBool("createBulletClip")),
      shootSound(getSound("shoot")) {
    createSolidBody();
    renderer = addComponent<Components::WeaponRenderer>(this, profile);
    // Enabling an object enables its bodies, but a held gun's must stay out of the way of rays and blasts.
    enableChanged = onSetEnable.subscribe([this](bool) {
        if (parent) enablePhysics(false);
    });
}

void Weapon::update(float dt) {
    Item::update(dt);
    // Cleared before the early returns, so that the flag lasts only for the frame of the shot.
    hasShot = false;
    if (!isActive() || !parent || handsBusy || !InputManager::getInstance()->getShootInput()) return;
    // With a delay of 0.2 and a last shot at 5.0, the trigger works again from 5.2.
    if (time < lastShootTime + delayBetweenShoots) return;
    shoot();
    // Set even when shoot found no round or projectile, so an empty gun also waits out the delay
    // before it tries again.
    lastShootTime = time;
}

void Weapon::receiveMessage(int messageId, const MessageArgs& args) {
    Item::receiveMessage(messageId, args);
    // Remembered apart from the enabled state, because free movement may be reported while the
    // hands still hold something. Line by line: a grab hides the gun, free movement then calls
    // setEnable(false), and only the release brings it back, if it is equipped.
    if (messageId == MESSAGE_GRAB || messageId == MESSAGE_RELEASE) handsBusy = messageId == MESSAGE_GRAB;
    if (isClimbOrSwimMessage(messageId) || messageId == MESSAGE_PUSH || messageId == MESSAGE_GRAB) {
        setEnable(false);
    } else if (equipped && (isFreeMovementMessage(messageId) || messageId == MESSAGE_RELEASE)) {
        setEnable(!handsBusy);
    }
}

void Weapon::attachTo(GameObject* holder, const b2Vec2* position, float radians) {
    Item::attachTo(holder, position, radians);
    const bool held = holder && position;
    if (held) {
        // Stored unmirrored; heldPosition applies the facing each time it is asked.
        attachPos = *position;
        flipped = holder->flipped;
        setLocalPos(heldPosition(), true);
    }
    enablePhysics(!held);
}

void Weapon::shoot() {
    Ammo* projectile = beginShot();
    if (!projectile) return;
    const b2Vec2 direction = aim(getFacing(), randomSpread());
    fire(*projectile, direction);
    throwCartridge();
    applyRecoil(direction);
}

void Weapon::reload() {
    // Never above the capacity: with 25 rounds, a reload of 10 and a capacity of 30, the result is
    // 30.
    ammo = std::min(ammo + reloadValue, magazineCapacity);
}

void Weapon::playSoundEffect() const {
    playSound(shootSound);
}

void Weapon::throwUnusedWeapon() {
    renderer->throwUnusedWeapon();
}

Ammo* Weapon::beginShot() {
    // canFire comes first because it also proves that there is a parent. The round is spent only
    // once a projectile is found, so an exhausted pool costs no ammunition.
    Ammo* projectile = canFire() ? takeProjectile() : nullptr;
    if (!projectile) return nullptr;
    spendRound();
    playSoundEffect();
    if (muzzleLight) createLightFlash(parent->getWorldPos());
    hasShot = true;
    return projectile;
}

Ammo* Weapon::takeProjectile() const {
    return BulletsPool::getInstance()->getFirstElemAvailable(getTypeOfBullet(), MASK_PLAYER_BULLET);
}

void Weapon::spendRound() {
    if (!infiniteAmmo) --ammo;
}

b2Vec2 Weapon::aim(float forward, float lateral) const {
    return rotated({forward, lateral}, parent->getWorldAngle());
}

float Weapon::randomSpread() {
    return engine::random::range(-k_spread, k_spread);
}

void Weapon::fire(Ammo& projectile, const b2Vec2& direction, float strength) const {
    // The direction sets both the starting point and the push. With offset 0.5, impulse 2,
    // strength 1.2 and direction (1, 0), the projectile starts 0.5 in front of the holder with an
    // impulse of (2.4, 0).
    projectile.launch(parent->getWorldPos() + bulletOffset * direction, strength * bulletImpulse * direction);
}

void Weapon::throwCartridge() const {
    if (!createBulletClip) return;
    if (auto* particles = GameObjectManager::getInstance()->getParticleObject())
        particles->createBulletClip(parent->getWorldPos());
}

void Weapon::applyRecoil(const b2Vec2& direction) const {
    b2Body* holder = parent->getMainBody();
    if (holder && recoil > 0.0f) holder->ApplyLinearImpulseToCenter(-recoil * direction, true);
}

void Weapon::kick() {
    const b2Vec2 jolt{engine::random::range(-k_kickX, k_kickX), engine::random::range(-k_kickY, k_kickY)};
    // Starts from the held position, not the current one, so that the jolts of rapid fire do not
    // add up and carry the gun away.
    setLocalPos(heldPosition() + jolt, true);
    renderer->shoot();
}
