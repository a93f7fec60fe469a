/*
 * Carries an item from first contact to collection. A contact with the target only marks the item
 * as attracted; update then draws it closer each frame until it is near enough to collect. An
 * equipable item goes to the player's inventory, while another is removed in the next tick unless
 * a subclass overrides onItemCollected.
 */
#include "player/items/Item.h"

#include "core/GameObjectManager.h"
#include "core/Inventory.h"
#include "core/LanguageManager.h"
#include "core/PortraitComponent.h"
#include "core/Profile.h"
#include "graphics/effects/Effects.h"
#include "physics/BodyBuilder.h"
#include "player/Character.h"

namespace {
constexpr float k_solidRadius = 0.5f;
// Compared with a squared length, so the reach itself is about 0.55.
constexpr float k_reachSquared = 0.3f;
constexpr float k_attraction = 0.25f;  // of the remaining distance, each frame
}

Item::Item(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : GameObject(profile, position, serializable, world),
      offset(profile->getDefaultAttributeForKeyAsFloat("offsetX"),
             profile->getDefaultAttributeForKeyAsFloat("offsetY")),
      equipable(profile->getDefaultAttributeForKeyAsBool("equipable")),
      shouldBeEnabledWhenEquiped(profile->getDefaultAttributeForKeyAsBool("shouldBeEnabledWhenEquiped")),
      lifetime(profile->getDefaultAttributeForKeyAsFloat("lifetime")) {
    if (!profile->getSprite().empty()) addComponent<Components::PortraitComponent>(this, profile);
}

void Item::createSensorBody(const Profile& profile) {
    // A kinematic body ignores gravity, so the item stays where it was placed until it is
    // attracted.
    setMainBody(BodyBuilder(b2_kinematicBody, localPos).fixedRotation().build(world));
    const float radius = profile.getDefaultAttributeForKeyAsFloat("radius");
    FixtureBuilder::circle(radius).sensor().filter(FILTER_INTERACTIVE).addTo(mainBody);
}

void Item::createSolidBody(b2BodyType type) {
    setMainBody(BodyBuilder(type, localPos).fixedRotation().build(world));
    FixtureBuilder::circle(k_solidRadius).filter(FILTER_DROPPED_ITEM).addTo(mainBody);
}

void Item::BeginContact(b2Contact* contact) {
    GameObject::BeginContact(contact);
    // An equipable item that is already collected ignores contacts, since its carrier would
    // otherwise attract it again.
    if (isActive() && !(equipable && collected) && touchesEnemyTarget(contact)) attract();
}

void Item::attract() {
    attracted = true;
    onItemContact();
}

void Item::update(float dt) {
    GameObject::update(dt);
    if (!isActive() || collected) return;
    // A lifetime of 0 means that the item never expires. Collected items have returned above, so
    // they do not expire either.
    if (lifetime > 0.0f && time >= lifetime) {
        destroyInTheNextTick = true;
    } else if (const GameObject* target = getEnemyTarget(); target && attracted) {
        approach(*target);
    }
}

void Item::approach(const GameObject& target) {
    const b2Vec2 gap = target.getWorldPos() - getWorldPos();
    if (gap.LengthSquared() < k_reachSquared) {
        collect();
    } else {
        // Each frame leaves three quarters of the gap: from 2 it shrinks to 1.5, 1.13, 0.84, 0.63
        // and 0.47, and the sixth call collects the item if the target stands still.
        setLocalPos(getWorldPos() + k_attraction * gap, true);
    }
}

void Item::collect() {
    if (equipable) {
        Character* player = GameObjectManager::getInstance()->player;
        player->equip(this, true, offset);
        setEnable(shouldBeEnabledWhenEquiped);
        // The first call has to come before this one, as it puts the item into his hands; this one
        // only takes it out of use again.
        if (!shouldBeEnabledWhenEquiped) player->equip(this, false, offset);
        attracted = false;
    }
    onItemCollected();
    collected = true;
}

void Item::onItemCollected() {
    if (!equipable) destroyInTheNextTick = true;
}

void Item::setEnable(bool value) {
    // A collected item can be enabled only while it is equipped. During collect the collected flag
    // is still false, so the value passes unchanged.
    GameObject::setEnable(value && (equipped || !collected));
}

void Item::onDestroyed() {
    GameObject::onDestroyed();
    if (!parent || !equipable) return;
    // Takes the item out of its carrier's inventory, which would otherwise go on listing a
    // destroyed object.
    if (auto* inventory = parent->getComponent<Components::Inventory>()) inventory->removeEquipement(this, false);
}

void Item::announce(const std::string& textKey) {
    createMessage(translate(textKey));
}

bool isClimbOrSwimMessage(int messageId) {
    return messageId == MESSAGE_CLIMB || messageId == MESSAGE_SWIM || messageId == MESSAGE_STAIRS_STOP ||
           messageId == MESSAGE_STAIRS_MOVE || messageId == MESSAGE_ROPE_MOVE || messageId == MESSAGE_ROPE_STOP;
}

// Shares no message with the test above, and some are in neither: MESSAGE_PUSH and
// MESSAGE_DOUBLE_JUMP give false in both.
bool isFreeMovementMessage(int messageId) {
    return messageId == MESSAGE_WALK || messageId == MESSAGE_IDLE || messageId == MESSAGE_JUMP ||
           messageId == MESSAGE_FALL || messageId == MESSAGE_LAND;
}
