#pragma once

#include <string>

class Dice;

/// A way to spoil a text file.
struct Damage {
    const char* name;
    void (*apply)(std::string& text, Dice& dice);
    bool leavesItReadable;  // mostly, so that an error may name what the file now asks for instead of the file
};

const Damage& pickDamage(Dice& dice);
