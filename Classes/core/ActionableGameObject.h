#pragma once

#include "core/GameObject.h"

enum ACTUATOR_BUTTON {
    ACTUATOR_BUTTON_ACTION = 0,
    ACTUATOR_BUTTON_VERTICAL = 1,  ///< the stick, held up or down
};

/// Something that the player uses by standing in its trigger fixture and pressing a control.
class ActionableGameObject : public GameObject {
public:
    using GameObject::GameObject;
    ~ActionableGameObject() override;

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void onDestroyed() override;

    virtual ACTUATOR_BUTTON getActuatorButton() const = 0;
    virtual b2Fixture* getTrigger() const = 0;
    virtual bool canBeUsed() const { return true; }

    /// Hears a press or a release. True when it took it, so that no other object hears it.
    virtual bool action(GameObject* actuator, ACTUATOR_BUTTON button, bool starts);

    bool pressed = false;
    ObjectSet<> actuatorsInRange;

private:
    GameObject* actuatorOf(b2Contact* contact) const;
    void dismissActuators();
};

/// Someone who uses the actionable objects within reach.
class ActuatorGameObject : public GameObject {
public:
    using GameObject::GameObject;

    void receiveMessage(int messageId, const MessageArgs& args) override;
    void actionStarts(ACTUATOR_BUTTON button);
    void actionEnds(ACTUATOR_BUTTON button);
    const ObjectSet<ActionableGameObject>& getActionableObjects() const { return actionableObjects; }

private:
    ObjectSet<ActionableGameObject> actionableObjects;
};
