#pragma once

#include <string>

class Driver;

/// Plays a route: a Lua program that watches the game and presses its keys, and can do nothing else to it.
/// tests/routes/moves.lua says what it sees. False, with the reason logged, when the route fails.
bool playRoute(Driver& driver, const std::string& path);

/// Where the project keeps the route of that name, such as "map3".
std::string routePath(const std::string& name);
