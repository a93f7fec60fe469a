#pragma once

#include "tests/stress/Dice.h"

class Character;
class Driver;

/// Plays at random.
class Monkey {
public:
    Monkey(Driver& gameDriver, unsigned seed) : driver(gameDriver), dice(seed) {}

    /// One frame of what any player can do: keys, touches, pausing and leaving the window.
    void playFrame();
    /// Now and then what takes a player long: he is dropped somewhere, armed, healed or killed, or the game continued.
    void meddle();

private:
    void pressKeys();
    void touchScreen();
    void dropSomewhere(Character& player);
    void dropBesideSomething(Character& player);
    void giveItem(Character& player);

    Driver& driver;
    Dice dice;
};
