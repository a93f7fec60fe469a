/*
 * Evaluates a condition straight from its flat token list by recursion. Each call of
 * conditionSatisfied consumes one token and then, through the shared index, as many subexpressions
 * as that token needs; two-sided operators end in combine.
 */
#include "ai/Condition.h"

namespace FSMachine {
namespace {

float combine(Condition::Kind kind, float left, float right) {
    switch (kind) {
        case Condition::AND: return left != 0.0f && right != 0.0f;
        case Condition::OR: return left != 0.0f || right != 0.0f;
        case Condition::XOR: return static_cast<float>(static_cast<int>(left) ^ static_cast<int>(right));
        case Condition::EQUAL: return left == right;
        case Condition::NOT_EQUAL: return left != right;
        case Condition::GREATER: return left > right;
        case Condition::GREATER_OR_EQUAL: return left >= right;
        case Condition::LESS: return left < right;
        case Condition::LESS_OR_EQUAL: return left <= right;
        default: return 0.0f;
    }
}

}  // namespace

float Operand::getValue(const Operands& operands) const {
    const auto input = name.empty() ? operands.end() : operands.find(name);
    return input == operands.end() ? constant : input->second();
}

float Condition::conditionSatisfied(const Operands& operands, const Tokens& tokens, int& index, bool evaluate) {
    // A list that ends too early reads as 0 for the operands it lacks.
    if (index >= std::ssize(tokens)) return 0.0f;
    const Condition& token = tokens[index++];
    if (token.kind == OPERAND) return evaluate ? token.operand.getValue(operands) : 0.0f;

    const float left = conditionSatisfied(operands, tokens, index, evaluate);
    if (token.kind == IS_TRUE) return left;
    if (token.kind == NOT || token.kind == IS_FALSE) return left == 0.0f;

    // A decided right side is still walked, with its inputs unread, because the index has to get
    // past it. In OR, AND, a, b, c with a at 0, b must be consumed or OR would take it for its own
    // right side instead of c.
    const bool decided = (token.kind == AND && left == 0.0f) || (token.kind == OR && left != 0.0f);
    return combine(token.kind, left, conditionSatisfied(operands, tokens, index, evaluate && !decided));
}

}  // namespace FSMachine
