/*
 * Loads and stores the options through one table of keys and pointers, so a new row covers both
 * directions.
 */
#include "app/GameOptions.h"

#include <utility>

#include "engine/data/Preferences.h"

namespace {

// s_joystickActive has no row and is not kept.
constexpr std::pair<const char*, bool*> k_storedOptions[] = {
    {"music", &GameOptions::s_musicActive},
    {"sfx", &GameOptions::s_soundActive},
    {"joystickStatic", &GameOptions::s_joystickStatic},
};

}

void GameOptions::load() {
    for (const auto& [key, option] : k_storedOptions) *option = engine::preferences::getBool(key, true);
}

void GameOptions::store() {
    for (const auto& [key, option] : k_storedOptions) engine::preferences::setBool(key, *option);
    engine::preferences::flush();
}
