#pragma once

#include "ai/Condition.h"
#include "core/Messages.h"
#include "core/NonCopiable.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace FSMachine {

/// One state of a hierarchical machine. The root's constructor adds the states, their transitions, and calls start.
/// A state asks for a change by sending a message to its owner; the change happens inside that call.
class StateBase : NonCopiable {
public:
    explicit StateBase(std::string name) : name(std::move(name)) {}
    virtual ~StateBase();

    /// The arguments are those of the message that caused the entry.
    virtual void onEnterFunc(const MessageArgs& /*args*/) {}
    virtual void onUpdateFunc() {}
    virtual void onFixedUpdateFunc() {}
    virtual void onExitFunc() {}

    struct MessageTransition {
        int message;
        StateBase* target;

        /// The grandparent changes state instead of the parent; a null target is then its previous child.
        bool toParentLevel = false;
    };

    struct ConditionTransition {
        Condition::Tokens condition;
        StateBase* target;
        bool toParentLevel = false;
    };

    /// Transitions leave this state for a sibling; the first that matches is taken.
    void addMessageTransition(int message, StateBase* target, bool toParentLevel = false);

    /// walk->addMessageTransitions({{MESSAGE_DIE, die}, {MESSAGE_HURT, hurt}});
    void addMessageTransitions(std::initializer_list<MessageTransition> transitions);
    void addConditionTransition(Condition::Tokens condition, StateBase* target, bool toParentLevel = false);

    /// Names an input of the conditions of this state's children.
    void addOperand(const std::string& operandName, std::function<float()> read);

    /// Makes the child current and enters it. A root calls this last; a composite state calls changeState instead.
    void start(StateBase* first);

    /// Leaves the current child and enters the target. The first call only makes the target the initial child.
    void changeState(StateBase* target, const MessageArgs& args = {});

    /// Leaves the chain of current children, deepest first, then this state.
    void exit();

    /// Offers the message level by level down the current chain.
    void receiveMessage(int id, const MessageArgs& args);
    StateBase* evaluateCurrentStateTransitions();
    void update(float dt);
    void fixedUpdate(float dt);

    const std::string& getName() const { return name; }
    StateBase* getParent() const { return parent; }
    StateBase* getCurrentState() const { return current; }
    StateBase* getPreviousState() const { return previous; }
    StateBase* getState(std::string_view childName) const;

    /// True for a root, and for its parent's current child.
    bool isCurrent() const { return !parent || parent->current == this; }

    // Seconds; all three are 0 on entry.
    float timeInState = 0.0f;  ///< grows with the fixed steps only
    float lastUpdateStep = 0.0f;
    float lastFixedStep = 0.0f;

protected:
    /// The first child of a name keeps it: getState never finds a later one.
    void adopt(std::unique_ptr<StateBase> child);

private:
    void resetTimes();
    void enterCurrentChain(const MessageArgs& args);
    void take(StateBase* target, bool toParentLevel, const MessageArgs& args);

    std::string name;
    StateBase* parent = nullptr;
    StateBase* initial = nullptr;
    StateBase* current = nullptr;
    StateBase* previous = nullptr;
    std::vector<std::unique_ptr<StateBase>> children;
    std::vector<MessageTransition> messageTransitions;
    std::vector<ConditionTransition> conditionTransitions;
    Operands operands;
};

template <class T>
class DynamicState;

/// A state of a machine that drives a T. A state class inherits the constructor with `using State::State;`.
/// Adds the same way out to each of the states: routeMessage(MESSAGE_DIE, {walk, jump}, die).
void routeMessage(int message, std::initializer_list<StateBase*> sources, StateBase* target);

template <class T>
class State : public StateBase {
public:
    using Owner = T;

    /// The hooks of a state that is too small for a class of its own. Each gets the state itself.
    struct Hooks {
        std::function<void(State&)> enter = {};
        std::function<void(State&)> update = {};
        std::function<void(State&)> fixedUpdate = {};
        std::function<void(State&)> exit = {};
    };

    State(std::string name, T* owner) : StateBase(std::move(name)), owner(owner) {}

    /// Adds a child of class S, built from the name, the owner and any further arguments.
    template <class S, class... Args>
    S* addState(std::string childName, Args&&... args) {
        auto child = std::make_unique<S>(std::move(childName), owner, std::forward<Args>(args)...);
        S* added = child.get();
        adopt(std::move(child));
        return added;
    }

    /// Adds a child made of hooks; with none, a state that does nothing.
    State* addState(std::string childName, Hooks hooks = {}) {
        return addState<DynamicState<T>>(std::move(childName), std::move(hooks));
    }

    template <class... Args>
    void sendMessage(int id, const Args&... args) {
        owner->sendMessage(id, args...);
    }

    /// Sends MESSAGE_DIE if the owner is dead. True when it did.
    bool reportDeath() {
        if (!owner->deadFlag) return false;
        sendMessage(MESSAGE_DIE);
        return true;
    }

    /// Sends MESSAGE_DIE if the owner is dead, else MESSAGE_HURT if it is hurt. True when it sent either.
    bool reportDeathOrHurt() {
        if (reportDeath()) return true;
        if (!owner->hurtFlag) return false;
        sendMessage(MESSAGE_HURT);
        return true;
    }

    T* const owner;
};

/// A state whose hooks are functions.
template <class T>
class DynamicState final : public State<T> {
public:
    DynamicState(std::string name, T* owner, typename State<T>::Hooks hooks)
        : State<T>(std::move(name), owner), hooks(std::move(hooks)) {}

    void onEnterFunc(const MessageArgs&) override { call(hooks.enter); }
    void onUpdateFunc() override { call(hooks.update); }
    void onFixedUpdateFunc() override { call(hooks.fixedUpdate); }
    void onExitFunc() override { call(hooks.exit); }

private:
    void call(const std::function<void(State<T>&)>& hook) {
        if (hook) hook(*this);
    }

    typename State<T>::Hooks hooks;
};

}  // namespace FSMachine
