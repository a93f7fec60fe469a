#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace FSMachine {

/// The named inputs of conditions.
using Operands = std::map<std::string, std::function<float()>>;

/// An input, or a constant when no input has its name.
struct Operand {
    std::string name;
    float constant = 0.0f;

    float getValue(const Operands& operands) const;
};

/// One token of a condition in prefix notation: {LESS}, {OPERAND, {"life"}}, {OPERAND, {"", 3}}. Zero is false.
struct Condition {
    enum Kind {
        NOT,
        AND,
        OR,
        XOR,
        IS_TRUE,
        IS_FALSE,
        EQUAL,
        NOT_EQUAL,
        GREATER,
        GREATER_OR_EQUAL,
        LESS,
        LESS_OR_EQUAL,
        OPERAND,
    };
    using Tokens = std::vector<Condition>;

    /// The value of the expression at the index, which moves past it. With evaluate false no input is read.
    static float conditionSatisfied(const Operands& operands, const Tokens& tokens, int& index, bool evaluate);

    Kind kind;
    Operand operand = {};
};

}  // namespace FSMachine
