/*
 * Waits as a static sensor until the player touches it or its time runs out, and grants its gift
 * only in the first case. BeginContact merely marks it as taken and asks for its destruction;
 * onDestroyed then hands the type to grant. Powers are written into the manager as a state with a
 * timer, whereas weapons and equipment are created as items and equipped at once.
 */
#include "player/items/RandomPowerUp.h"

#include <array>

#include "core/GameObjectManager.h"
#include "core/Profile.h"
#include "core/Sound.h"
#include "engine/base/Random.h"
#include "physics/BodyBuilder.h"
#include "player/Character.h"
#include "player/items/Item.h"
#include "views/items/PickupRenderers.h"

namespace {
constexpr float k_radius = 0.5f;
constexpr float k_waitSeconds = 7.0f;
constexpr float k_bulletTimeScale = 0.25f;
// Counted in slowed time, 2.5 / 0.25 makes 10 real seconds, as long as the other powers last.
constexpr float k_bulletTimeSeconds = 2.5f;  // of slowed time
constexpr float k_powerSeconds = 10.0f;

// The profiles of the kinds from POWER_UP_SHOTGUN on.
constexpr std::array k_gifts = {"ShotgunWeapon",
                                "DoublePistolWeapon",
                                "BazookaWeapon",
                                "FlameThrowerWeapon",
                                "GrenadeLauncherWeapon",
                                "LaserGunWeapon",
                                "MachineGunWeapon",
                                "PistolWeapon",
                                "Shield",
                                "JetPack"};

// Creates the item at the origin, since equipping it with its own offset is what ties it to the
// player. Nothing happens, and nothing is announced, without a player or when no item could be
// made.
void give(GameObjectManager& manager, const char* profileName) {
    Item* item = manager.player ? manager.createObject<Item>(profileName, b2Vec2_zero) : nullptr;
    if (!item) return;
    manager.player->equip(item, true, item->offset);
    Item::announce(item->name);
}

// A second power of the same kind sets its timer back to the full time instead of adding to it.
// Each state that is switched on here must go with its timer, or nothing here would say when it
// ends.
void grant(GameObjectManager& manager, RANDOM_POWER_UP_TYPE type) {
    if (type == POWER_UP_BULLET_TIME) {
        manager.timeScale = k_bulletTimeScale;
        manager.bulletTimeTimer = k_bulletTimeSeconds;
        Item::announce("BULLET TIME!");
    } else if (type == POWER_UP_INVISIBILITY) {
        if (manager.player) manager.player->detectable = false;
        manager.invisibilityTimer = k_powerSeconds;
        Item::announce("INVISIBILITY!");
    } else if (type == POWER_UP_GOD_MODE) {
        if (manager.player) manager.player->setGodMode(true);
        manager.godModeTimer = k_powerSeconds;
        Item::announce("GOD MODE!");
    } else if (type >= POWER_UP_SHOTGUN && type <= POWER_UP_JET_PACK) {
        // The gifts stand in the order of the enum: POWER_UP_BAZOOKA is 5, less POWER_UP_SHOTGUN,
        // 3, gives index 2, "BazookaWeapon". A kind added to one list must be added at the same
        // place in the other.
        give(manager, k_gifts[type - POWER_UP_SHOTGUN]);
    }
}
}

void RandomPowerUp::preload() {
    // This includes the shield and the jet pack, which are not drawn at random but can be passed
    // to the constructor as the kind.
    for (const char* gift : k_gifts) GameObjectManager::preloadObject(gift);
}

RandomPowerUp::RandomPowerUp(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world,
                             RANDOM_POWER_UP_TYPE kind)
    : GameObject(profile, position, serializable, world), type(kind) {
    setMainBody(BodyBuilder(b2_staticBody, position).fixedRotation().build(world));
    FixtureBuilder::circle(k_radius).sensor().filter(FILTER_INTERACTIVE).addTo(mainBody);
    addComponent<Components::RandomPowerUpRenderer>(this, profile);
}

RANDOM_POWER_UP_TYPE RandomPowerUp::getRandomPowerUpType() {
    // The bound is the first kind left out, so the draw runs from 0 to 10. A new kind placed
    // before POWER_UP_SHIELD joins the draw, one placed after it does not.
    return static_cast<RANDOM_POWER_UP_TYPE>(engine::random::below(POWER_UP_SHIELD));
}

void RandomPowerUp::update(float dt) {
    GameObject::update(dt);
    // Running out of time leaves `taken` false, so onDestroyed grants nothing.
    if (isActive() && time > k_waitSeconds) destroyInTheNextTick = true;
}

void RandomPowerUp::BeginContact(b2Contact* contact) {
    GameObject::BeginContact(contact);
    if (!isActive() || !touchesEnemyTarget(contact)) return;
    playSound(Item::k_pickUpSound);
    taken = true;
    destroyInTheNextTick = true;
}

// The grant waits until here, as a gift has a body and the world is locked during the contact.
void RandomPowerUp::onDestroyed() {
    GameObject::onDestroyed();
    if (taken) grant(*GameObjectManager::getInstance(), type);
}
