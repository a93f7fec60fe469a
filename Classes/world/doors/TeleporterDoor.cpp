/*
 * Sends whoever uses the door to its linked door or loads another level. A press first deals with
 * the lock and then chooses the way, where a level name goes before a linked door. Links run both
 * ways: each door adds and removes itself at its partner, and stores its own change before it
 * calls the other.
 */
#include "world/doors/TeleporterDoor.h"

#include "core/GameObjectManager.h"
#include "core/GraphicsManager.h"
#include "core/InputManager.h"
#include "core/LanguageManager.h"
#include "core/Profile.h"
#include "graphics/effects/Effects.h"
#include "level/LevelManager.h"
#include "level/MainLayerCamera.h"
#include "physics/BodyBuilder.h"
#include "player/Character.h"
#include "views/ExploitableRenderComponent.h"
#include "views/overlays/UseIndicatorRenderer.h"

namespace {

constexpr int k_doorwayZ = -1;
const b2Vec2 k_useArrowOffset(0.0f, 1.0f);

// Anything but exactly two numbers means no point, which is kept apart from a real point at 0, 0.
std::optional<b2Vec2> parsePoint(const std::string& text) {
    std::vector<float> numbers;
    Profile::parseVector(text, numbers);
    if (numbers.size() != 2) return std::nullopt;
    return b2Vec2(numbers[0], numbers[1]);
}

}

TeleporterDoor::TeleporterDoor(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : ActionableGameObject(profile, position, serializable, world),
      keyName(profile->getDefaultAttributeForKeyAsString("keyName")),
      levelConnectedName(profile->getDefaultAttributeForKeyAsString("levelConnectedName")),
      doorConnectedName(profile->getDefaultAttributeForKeyAsString("doorConnectedName")),
      levelConnectedPosition(parsePoint(profile->getDefaultAttributeForKeyAsString("levelConnectedPosition"))) {
    // A door that names a key starts locked; without a key name it starts open to use.
    locked = !keyName.empty();
    Bind("attrib_locked", &locked);

    const float radius = profile->getDefaultAttributeForKeyAsFloat("radius");
    setMainBody(BodyBuilder(b2_staticBody, position)
                    .fixedRotation()
                    .fixture(FixtureBuilder::circle(radius).sensor().filter(FILTER_INTERACTIVE))
                    .build(world));
    addComponent<Components::ExploitableRenderComponent>(this, profile, k_doorwayZ);
    addComponent<Components::UseIndicatorRenderer>(this, k_useArrowOffset);
}

bool TeleporterDoor::action(GameObject* actuator, ACTUATOR_BUTTON button, bool starts) {
    // A door that leads nowhere does not try its lock or touch the input, but the base class still
    // gets the action.
    const bool leadsSomewhere = connectedDoor || !levelConnectedName.empty();
    if (button == getActuatorButton() && starts && leadsSomewhere) {
        if (locked) tryToUnlock(actuator);
        // Looks at the lock again because tryToUnlock may have just opened it: one press both
        // unlocks the door and goes through.
        if (!locked && !pressed) levelConnectedName.empty() ? goToConnectedDoor(actuator) : goToConnectedLevel();
        InputManager::getInstance()->setActionInput(false);
        // The button is usually still down on arrival; he has to release it before it can work the
        // door at the other end.
        InputManager::getInstance()->setWaitingForReleaseAction(true);
    }
    return ActionableGameObject::action(actuator, button, starts);
}

void TeleporterDoor::tryToUnlock(const GameObject* actuator) {
    Character* player = GameObjectManager::getInstance()->player;
    // Only the player can bring a key. A locked door without a key name stays locked here, and
    // shows no message.
    if (keyName.empty() || actuator != player) return;
    if (Item* key = player->getEquipement(keyName)) {
        locked = false;
        // The key is used up, and the door stays unlocked for later visits.
        player->removeEquipement(key);
    } else {
        createMessage(translate("Door locked"));
    }
}

void TeleporterDoor::goToConnectedLevel() const {
    // The name of a door goes before a position. With neither, the level is loaded with the flag
    // true and a zero point.
    const bool arrivesAtPosition = doorConnectedName.empty() && levelConnectedPosition;
    // Saves while the level that he is leaving is still the loaded one.
    LevelManager::getInstance()->saveGame();
    LevelManager::getInstance()->loadLevel(levelConnectedName, true, doorConnectedName, !arrivesAtPosition,
                                           arrivesAtPosition ? *levelConnectedPosition : b2Vec2_zero);
}

void TeleporterDoor::goToConnectedDoor(GameObject* traveller) const {
    traveller->setLocalPos(connectedDoor->getWorldPos(), true);
    MainLayerCamera* camera = GraphicsManager::getInstance()->getCamera();
    // Only a camera that follows the traveller jumps along; other objects can go through without
    // moving the view.
    if (camera && camera->getTarget() == traveller) camera->centerAtTarget();
}

void TeleporterDoor::addLinkedObject(GameObject* object) {
    auto* door = dynamic_cast<TeleporterDoor*>(object);
    if (door && door != connectedDoor) {
        // A door has one partner, so the old pair is separated on both sides first.
        if (connectedDoor) removeLinkedObject(connectedDoor);
        // Must be set before the partner is told: he links back to this door, finds the connection
        // in place, and the calls end there.
        connectedDoor = door;
        door->addLinkedObject(this);
    }
    ActionableGameObject::addLinkedObject(object);
}

void TeleporterDoor::removeLinkedObject(GameObject* object) {
    if (object && object == connectedDoor) {
        // Cleared before the partner is told, so that his call back finds no connection and goes
        // no further.
        connectedDoor.reset();
        object->removeLinkedObject(this);
    }
    ActionableGameObject::removeLinkedObject(object);
}
