#pragma once

#include <string>

class Driver;

/// The state of the game after a frame, as one line of JSON.
std::string traceLine(const Driver& driver, int frame);
