/*
 * Builds a small nested state machine whose states write their enters, steps and exits into one
 * log, and compares that log with the expected order. Machine wires the states up and starts in
 * a1; the tests then send messages or step the root. Conditions read their values through operands
 * registered on the root.
 */
#include <gtest/gtest.h>

#include "ai/State.h"

using FSMachine::Condition;

namespace {

enum { TO_B, TO_A, NEXT, BACK };

/// A root with the states a (a1, a2) and b, which write down what they do.
struct Machine {
    using State = FSMachine::State<Machine>;

    Machine() {
        a->changeState(a1);
        a->addMessageTransition(TO_B, b);
        // a answers TO_B too, and its transition wins because it is nearer to the root; this one
        // would only lead to a2.
        a1->addMessageTransitions({{TO_B, a2}, {NEXT, a2}});
        a2->addMessageTransition(BACK, nullptr, true);
        b->addMessageTransition(TO_A, a);
        root.start(a);
    }

    // The callbacks outlive this call, so they copy the name. They also hold this, so a Machine
    // must stay where it was built.
    State* add(State& parent, const std::string& name) {
        return parent.addState(name, {.enter = [this, name](State&) { log += "+" + name; },
                                      .fixedUpdate =
                                          [this, name](State& state) {
                                              log += "*" + name;
                                              if (name == "a" && leaveInStep) state.sendMessage(TO_B);
                                          },
                                      .exit = [this, name](State&) { log += "-" + name; }});
    }

    void sendMessage(int id) { root.receiveMessage(id, {}); }
    std::string logOf(int message) {
        log.clear();
        sendMessage(message);
        return log;
    }

    std::string log;
    bool leaveInStep = false;
    // The order of the fields matters: root must exist before a and b are added to it, and a
    // before a1 and a2.
    State root{"root", this};
    State* a = add(root, "a");
    State* b = add(root, "b");
    State* a1 = add(*a, "a1");
    State* a2 = add(*a, "a2");
};

Condition constant(float value) {
    return {Condition::OPERAND, {"", value}};
}

}

TEST(StateMachine, TheShallowestTransitionWinsAndCompositesResume) {
    Machine machine;
    EXPECT_EQ(machine.log, "+a+a1");
    EXPECT_EQ(machine.logOf(TO_A), "");
    EXPECT_EQ(machine.logOf(TO_B), "-a1-a+b");
    EXPECT_EQ(machine.logOf(TO_A), "-b+a+a1");
    EXPECT_EQ(machine.logOf(NEXT), "-a1+a2");
    machine.sendMessage(TO_B);
    EXPECT_EQ(machine.logOf(TO_A), "-b+a+a2");

    // BACK names no target: a is left for b, the state before it. On its next entry a begins with
    // a1, not with a2 as above.
    EXPECT_EQ(machine.logOf(BACK), "-a2-a+b");
    EXPECT_EQ(machine.logOf(TO_A), "-b+a+a1");
}

TEST(StateMachine, AStepStopsAtAStateThatHasJustBeenLeft) {
    Machine machine;
    machine.log.clear();
    machine.leaveInStep = true;
    machine.root.fixedUpdate(0.5f);
    // a steps before its substates. Once it has left, neither a1 nor b is stepped in the same
    // pass.
    EXPECT_EQ(machine.log, "*a-a1-a+b");
    EXPECT_EQ(machine.b->timeInState, 0.0f);
}

TEST(StateMachine, ConditionsFireTransitionsAndShortCircuit) {
    Machine machine;
    float life = 5.0f;
    int reads = 0;
    machine.root.addOperand("life", [&] { return life; });
    machine.root.addOperand("counted", [&] { return static_cast<float>(++reads); });
    // life < 3 and (2.7 xor 1.2) = 3 and counted
    machine.a->addConditionTransition({{Condition::AND},
                                       {Condition::LESS},
                                       {Condition::OPERAND, {"life"}},
                                       constant(3),
                                       {Condition::AND},
                                       {Condition::EQUAL},
                                       {Condition::XOR},
                                       constant(2.7f),
                                       constant(1.2f),
                                       constant(3),
                                       {Condition::OPERAND, {"counted"}}},
                                      machine.b);
    machine.root.fixedUpdate(0.1f);
    EXPECT_TRUE(machine.a->isCurrent());
    EXPECT_EQ(reads, 0);

    life = 2.0f;
    machine.root.fixedUpdate(0.1f);
    EXPECT_TRUE(machine.b->isCurrent());
}
