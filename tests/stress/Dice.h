/*
 * Draws every choice from one seeded generator, so the same seed and the same order of calls
 * repeat the same choices.
 */
#pragma once

#include <iterator>
#include <random>

/// Random numbers apart from the game's own.
class Dice {
public:
    explicit Dice(unsigned seed) : generator(seed) {}

    // The limit must not be zero, so pick() needs a list with something in it.
    int below(std::size_t limit) { return static_cast<int>(generator() % limit); }
    bool oneIn(int count) { return below(count) == 0; }
    const auto& pick(const auto& choices) { return choices[below(std::size(choices))]; }

private:
    std::mt19937 generator;
};
