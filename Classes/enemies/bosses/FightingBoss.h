#pragma once

#include <optional>

#include "ai/FSMComponent.h"
#include "core/Messages.h"
#include "enemies/bosses/Boss.h"

class ArriveGoal;
struct Waypoint;
namespace Components {
class BossRenderer;
}

/// Base of the four war machines. They are never culled, kill what touches them, and go up in flames when they die.
class FightingBoss : public Boss {
public:
    FightingBoss(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    bool hurt(float amount, GameObject* attacker) override;
    void BeginContact(b2Contact* contact) override;
    void onDestroyed() override;
    /// By its removal the wreck has sunk into the floor: its items appear where it stood as it began to die.
    b2Vec2 getDropPoint() const override { return wreckSite.value_or(getWorldPos()); }
    /// The wreck's state marks the place as the sinking begins.
    void markWreckSite() { wreckSite = getWorldPos(); }

    const std::string& getStateName() const { return stateMachine->getCurrentState()->getName(); }

protected:
    template <class Machine, class Actor>
    void addStateMachine(Actor* self) {
        stateMachine = &addComponent<Machine>(self)->root;
    }

    /// The place is in fractions of the view's sprite.
    void addLifeBar(const Components::BossRenderer& view, const b2Vec2& place);

private:
    FSMachine::StateBase* stateMachine = nullptr;
    std::optional<b2Vec2> wreckSite;  // none while it lives
};

/// A boss on a kinematic body that glides from waypoint to waypoint.
class RoamingBoss : public FightingBoss {
public:
    RoamingBoss(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    ArriveGoal* const arriveGoal;
};

namespace FSMachine {

/// The wreck shakes and sinks for five seconds and is then removed.
class StateBossDie : public State<FightingBoss> {
public:
    using State::State;

    void onEnterFunc(const MessageArgs& args) override;
    void onUpdateFunc() override;
};

/// Adds the wreck's state to a boss's machine, and a way into it from each state in which the boss can die.
template <class T>
void addBossDeath(State<T>& machine, std::string name, std::initializer_list<StateBase*> mortalStates) {
    routeMessage(MESSAGE_DIE, mortalStates, machine.template addState<StateBossDie>(std::move(name)));
}

/// Lasts a fixed time and then sends a message, unless the boss dies first.
class StateBossTimed : public State<FightingBoss> {
public:
    StateBossTimed(std::string name, FightingBoss* boss, float seconds, int doneMessage)
        : State(std::move(name), boss), seconds(seconds), doneMessage(doneMessage) {}

    void onFixedUpdateFunc() override;

private:
    float seconds;
    int doneMessage;
};

/// Base of the states in which a boss heads for one of its waypoints.
class StateBossTravel : public State<RoamingBoss> {
public:
    using State::State;

    void onEnterFunc(const MessageArgs& args) override;
    void onExitFunc() override;

protected:
    /// Picks the index of the next waypoint, out of two or more.
    virtual int chooseNext(int count) const { return (waypointIndex + 1) % count; }

    /// The first one to begin with. Null when there is none, or while it is disabled.
    const Waypoint* currentWaypoint();

    /// Counts this step as spent at the waypoint. True once its pause is over.
    bool waitAt(const Waypoint& waypoint);

    int waypointIndex = 0;

private:
    bool hasSetOff = false;
    float waitTime = 0.0f;
};

/// Moves level to the next waypoint, waits out its pause and sends a message.
class StateBossPace : public StateBossTravel {
public:
    StateBossPace(std::string name, RoamingBoss* boss, int arrivedMessage)
        : StateBossTravel(std::move(name), boss), arrivedMessage(arrivedMessage) {}

    void onFixedUpdateFunc() override;

private:
    int arrivedMessage;
};

}
