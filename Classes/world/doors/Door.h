#pragma once

#include "ai/FSMComponent.h"
#include "core/GameObject.h"

class Door;

namespace FSMachine {

/// Open or closed, switched by MESSAGE_TURN_ON, MESSAGE_TURN_OFF and MESSAGE_TOGGLE.
class DoorFSM : public State<Door> {
public:
    DoorFSM(Door* door, bool startsOpen);

    /// Or closing.
    bool isClosed() const { return getCurrentState() == closed; }

private:
    const StateBase* closed;
};

}

namespace Components {
using DoorFSMComponent = FSMComponent<FSMachine::DoorFSM>;
}

/// Base of the doors that buttons, triggers and scripts switch.
class Door : public GameObject {
public:
    /// A door starts to move.
    virtual void open();
    virtual void close();

    /// Each fixed step while it is open, or closed, or on its way there.
    virtual void opening(float /*dt*/) {}
    virtual void closing(float /*dt*/) {}

    /// Switching must not disable it: its state machine hears the message.
    void turnOn(bool) override {}

    /// Whether a door at that angle slides up and down; at any other it lies on its side.
    static bool isUpright(float radians);

protected:
    Door(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    Components::DoorFSMComponent* const stateMachine;
};
