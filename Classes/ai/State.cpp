/*
 * Runs a tree of states in which each composite state has one current child. Messages, updates and
 * fixed steps enter at the root and travel down the chain of current children. A transition is
 * stored in the state it leaves, but that state's parent looks it up and carries it out. Hooks may
 * change states in the middle of a step, so the way down is checked again after them.
 */
#include "ai/State.h"

namespace FSMachine {

StateBase::~StateBase() = default;

void StateBase::adopt(std::unique_ptr<StateBase> child) {
    child->parent = this;
    children.push_back(std::move(child));
}

StateBase* StateBase::getState(std::string_view childName) const {
    for (const auto& child : children) {
        if (child->name == childName) return child.get();
    }
    return nullptr;
}

void StateBase::addMessageTransition(int message, StateBase* target, bool toParentLevel) {
    messageTransitions.push_back({message, target, toParentLevel});
}

void StateBase::addMessageTransitions(std::initializer_list<MessageTransition> transitions) {
    messageTransitions.insert(messageTransitions.end(), transitions);
}

void routeMessage(int message, std::initializer_list<StateBase*> sources, StateBase* target) {
    for (StateBase* source : sources) source->addMessageTransition(message, target);
}

void StateBase::addConditionTransition(Condition::Tokens condition, StateBase* target, bool toParentLevel) {
    conditionTransitions.push_back({std::move(condition), target, toParentLevel});
}

void StateBase::addOperand(const std::string& operandName, std::function<float()> read) {
    operands[operandName] = std::move(read);
}

void StateBase::start(StateBase* first) {
    initial = current = first;
    enterCurrentChain({});
}

void StateBase::changeState(StateBase* target, const MessageArgs& args) {
    // A change to the current state is ignored: it isn't left, entered again or given new times.
    if (!target || target == current) return;
    if (!current) {
        // Composite states choose their first child while they are being built, so no hook runs
        // yet. The child is entered later with its parent, by enterCurrentChain.
        initial = current = target;
        target->resetTimes();
        return;
    }
    previous = current;
    current->exit();
    current = target;
    enterCurrentChain(args);
}

void StateBase::exit() {
    // The current child stays set, so a composite that is entered again resumes with it, unless
    // take has put it back to the initial one.
    if (current) current->exit();
    onExitFunc();
}

void StateBase::receiveMessage(int id, const MessageArgs& args) {
    if (!current) return;
    for (const MessageTransition& transition : current->messageTransitions) {
        // The outermost match wins, and deeper states don't get the message.
        if (transition.message == id) return take(transition.target, transition.toParentLevel, args);
    }
    if (isCurrent()) current->receiveMessage(id, args);
}

StateBase* StateBase::evaluateCurrentStateTransitions() {
    if (!current) return nullptr;
    for (const ConditionTransition& transition : current->conditionTransitions) {
        int index = 0;
        if (Condition::conditionSatisfied(operands, transition.condition, index, true) == 0.0f) continue;
        take(transition.target, transition.toParentLevel, {});
        break;
    }
    return current;
}

void StateBase::update(float dt) {
    lastUpdateStep = dt;
    onUpdateFunc();
    // The hook may have sent a message that left this state; its children must not be updated
    // then.
    if (current && isCurrent()) current->update(dt);
}

void StateBase::fixedUpdate(float dt) {
    // Conditions come first, so a child entered here is stepped in the same call and its first
    // fixed hook sees timeInState equal to dt, not 0.
    evaluateCurrentStateTransitions();
    lastFixedStep = dt;
    timeInState += dt;
    onFixedUpdateFunc();
    if (current && isCurrent()) current->fixedUpdate(dt);
}

void StateBase::resetTimes() {
    timeInState = lastUpdateStep = lastFixedStep = 0.0f;
}

void StateBase::enterCurrentChain(const MessageArgs& args) {
    for (StateBase* state = current; state; state = state->current) {
        state->resetTimes();
        state->onEnterFunc(args);
    }
}

void StateBase::take(StateBase* target, bool toParentLevel, const MessageArgs& args) {
    if (!toParentLevel || !parent) return changeState(target, args);
    parent->changeState(target ? target : parent->previous, args);
    // Only after the parent's change, which still had to exit the child that was active. The next
    // entry then starts from the initial child.
    current = initial;
}

}  // namespace FSMachine
