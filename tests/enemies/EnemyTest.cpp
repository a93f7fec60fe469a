/*
 * Builds the level in which enemies are tested and gives the tests ways to wait for an event.
 * SetUp() draws the map as text and lets it settle; the waiting helpers then run frames until a
 * condition holds or their patience ends. The positions in the header are measured on this map, so
 * the two have to change together.
 */
#include "tests/enemies/EnemyTest.h"

namespace {
constexpr int k_patience = 600;  // frames
}

void EnemyTest::SetUp() {
    LevelTest::SetUp();
    const std::string open = "#                                      #";
    const std::string high = "#           #####  #####               #";
    const std::string wall = "#                           #          #";
    const std::string yard = "#         P                 #          #";
    const std::string rock = "########################################";
    // Rows run from top to bottom, one unit a cell. The P in column 10 gives k_playerX 10.5, and
    // two rows of rock put the floor at 2, so a cell on it is centred at 2.5. Of the 20 rows, the
    // platforms fill the one from 15 to 16 above the bottom, which puts the cells on top of them
    // at 16.5.
    std::vector<std::string> rows(4, open);
    rows.push_back(high);
    rows.insert(rows.end(), 8, open);
    rows.insert(rows.end(), {wall, wall, wall, wall, yard, rock, rock});
    start({.rows = rows});
    runFrames(2 * k_settlingFrames);
}

std::vector<GameObject*> EnemyTest::active(const std::string& profileName) {
    std::vector<GameObject*> found = all<GameObject>();
    std::erase_if(found, [&](GameObject* object) { return object->profileName != profileName || !object->isActive(); });
    return found;
}

int EnemyTest::framesUntil(const std::function<bool()>& condition) {
    // A frame runs before the first test, so a condition that already holds gives 1, not 0.
    for (int frames = 1; frames <= k_patience; ++frames) {
        runFrames(1);
        if (condition()) return frames;
    }
    return k_never;
}

int EnemyTest::framesUntilShot(const std::string& projectile) {
    // A time of 0 marks a projectile that is new in the frame just run; those whose time has moved
    // on are passed over.
    const auto justFired = [](const GameObject* shot) { return shot->time == 0.0f; };
    return framesUntil([&] { return std::ranges::any_of(active(projectile), justFired); });
}
