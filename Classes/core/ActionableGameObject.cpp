/*
 * Keeps two sets in step: the actuators touching an object's trigger, and the actionable objects
 * that an actuator can reach. Contact callbacks send enter and leave messages in both directions,
 * and the actuator turns those it receives into changes of its own set. Presses and releases
 * travel back through that set to action(), which hands them to the scripts.
 */
#include "core/ActionableGameObject.h"

#include "scripting/ScriptComponent.h"

ActionableGameObject::~ActionableGameObject() {
    // Covers an object deleted without onDestroyed; if that has already emptied the set, no second
    // message goes out.
    dismissActuators();
}

void ActionableGameObject::BeginContact(b2Contact* contact) {
    GameObject::BeginContact(contact);
    GameObject* actuator = isActive() ? actuatorOf(contact) : nullptr;
    if (!actuator) return;
    actuator->sendMessage(MESSAGE_ACTUATOR_ENTERS, this);
    sendMessage(MESSAGE_ACTUATOR_ENTERS, actuator);
    actuatorsInRange.insert(actuator);
}

void ActionableGameObject::EndContact(b2Contact* contact) {
    GameObject::EndContact(contact);
    // Even while inactive: being disabled is what ends the contact of a wrecked vehicle.
    GameObject* actuator = actuatorOf(contact);
    if (!actuator) return;
    actuator->sendMessage(MESSAGE_ACTUATOR_LEAVES, this);
    sendMessage(MESSAGE_ACTUATOR_LEAVES, actuator);
    actuatorsInRange.erase(actuator);
    // The actuator has just dropped this object from its set, so a later release would not arrive
    // here to end the press.
    pressed = false;
}

void ActionableGameObject::onDestroyed() {
    GameObject::onDestroyed();
    dismissActuators();
}

bool ActionableGameObject::action(GameObject*, ACTUATOR_BUTTON button, bool starts) {
    // Only the object's own button changes pressed, while scripts hear either button.
    if (button == getActuatorButton()) pressed = starts;
    if (!destroyInTheNextTick) forEachScript([starts](Components::ScriptComponent& script) { script.action(starts); });
    return false;
}

GameObject* ActionableGameObject::actuatorOf(b2Contact* contact) const {
    b2Fixture* fixture = fixtureTouching(contact, getTrigger());
    GameObject* object = ownerOf(fixture);
    if (!object || object == this) return nullptr;
    // Of the other object, a sensor or the main fixture counts; its remaining solid fixtures do
    // not.
    return fixture->IsSensor() || fixture == object->getMainFixture() ? object : nullptr;
}

void ActionableGameObject::dismissActuators() {
    for (GameObject* actuator : actuatorsInRange) actuator->sendMessage(MESSAGE_ACTUATOR_LEAVES, this);
    actuatorsInRange.clear();
}

void ActuatorGameObject::receiveMessage(int messageId, const MessageArgs& args) {
    GameObject::receiveMessage(messageId, args);
    if (messageId == MESSAGE_ACTUATOR_ENTERS) {
        actionableObjects.insert(args.objectAs<ActionableGameObject>());
    } else if (messageId == MESSAGE_ACTUATOR_LEAVES) {
        actionableObjects.erase(args.object());
    } else if (messageId == MESSAGE_REPOSITIONED) {
        for (ActionableGameObject* object : actionableObjects) object->sendMessage(MESSAGE_REPOSITIONED, this);
    }
}

void ActuatorGameObject::actionStarts(ACTUATOR_BUTTON button) {
    for (ActionableGameObject* object : actionableObjects) {
        // Stops at the first object that takes the press, or once a press has made the actuator
        // inactive. A release has no such second test.
        if (object->action(this, button, true) || !isActive()) return;
    }
}

void ActuatorGameObject::actionEnds(ACTUATOR_BUTTON button) {
    for (ActionableGameObject* object : actionableObjects) {
        if (object->action(this, button, false)) return;
    }
}
