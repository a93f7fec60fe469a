#pragma once

#include <initializer_list>
#include <string>

#include "ai/State.h"
#include "enemies/Enemy.h"

namespace FSMachine {

/// An enemy reels from a hit for a second, then clears its hurt flag and sends the message by which it recovers.
class StateEnemyHurt : public State<GameObject> {
public:
    StateEnemyHurt(std::string name, GameObject* enemy, int recoveredMessage)
        : State(std::move(name), enemy), recoveredMessage(recoveredMessage) {}

    void onFixedUpdateFunc() override;

private:
    int recoveredMessage;
};

/// A live state that lasts a fixed time and then sends a message.
template <class T>
class TimedState : public State<T> {
public:
    TimedState(std::string name, T* enemy, float seconds, int doneMessage)
        : State<T>(std::move(name), enemy), seconds(seconds), doneMessage(doneMessage) {}

    void onFixedUpdateFunc() override {
        if (!this->reportDeathOrHurt() && this->timeInState >= seconds) this->sendMessage(doneMessage);
    }

private:
    float seconds;
    int doneMessage;
};

/// Root of an enemy's machine. It is named PREFIX_FSM, and its states PREFIX_PATROL and so on.
template <class T>
class EnemyFSM : public State<T> {
public:
    EnemyFSM(const std::string& prefix, T* enemy) : EnemyFSM(prefix + "_FSM", prefix, enemy) {}
    EnemyFSM(const std::string& name, const std::string& prefix, T* enemy) : State<T>(name, enemy), prefix(prefix) {}

protected:
    template <class S, class... Args>
    S* add(const char* suffix, Args&&... args) {
        return this->template addState<S>(prefix + '_' + suffix, std::forward<Args>(args)...);
    }

    /// Adds the Hurt and Die states as ways out of each live state. Hurt ends with the message, which leads to `next`.
    template <class Hurt = StateEnemyHurt, class Die = State<T>>
    void addHurtAndDie(std::initializer_list<StateBase*> liveStates, int recoveredMessage, StateBase* next) {
        hurt = add<Hurt>("HURT", recoveredMessage);
        die = add<Die>("DIE");
        hurt->addMessageTransition(recoveredMessage, next);
        routeMessage(MESSAGE_DIE, liveStates, die);
        routeMessage(MESSAGE_HURT, liveStates, hurt);
    }

    StateBase* hurt = nullptr;
    StateBase* die = nullptr;

private:
    std::string prefix;
};

}  // namespace FSMachine
