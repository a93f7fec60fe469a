/*
 * Puts the listed enemy types through the same fight to find crashes that tests of a single type
 * would miss. The first test takes the player away while enemies may still be aiming at him, and
 * later destroys whatever is left. The second builds walking enemies on the data of a turret.
 */
#include "tests/enemies/EnemyTest.h"

namespace {

const char* const k_roster[] = {"SimplePatroller",  "ShieldSoldier",  "Yeti",       "Penguin",
                                "JumperEnemy",      "Slime",          "Cannon",     "TripleCannon",
                                "GreenBall",        "GaussTurret",    "Tinycopter", "Bee",
                                "AlienUfo",         "Bird",           "Bat",        "Fish",
                                "GreenDrop",        "FireBall",       "Spider",     "SecurityCamera",
                                "ComplexPatroller", "FlyingPatroller"};

using RosterTest = EnemyTest;

TEST_F(RosterTest, EveryEnemyOutlivesItsTargetAndCanBeDestroyedMidFight) {
    player()->setGodMode(true);
    std::vector<engine::Weak<GameObject>> enemies;
    for (const char* type : k_roster) {
        const float x = 2.0f + static_cast<float>(enemies.size());
        // The list holds Weak pointers because an enemy may die by itself before the end, as one
        // that crashes does. The enemies stand one unit apart from x = 2 onwards.
        enemies.emplace_back(spawn<GameObject>(type, {x, 3.0f}, {{"hp", 9999}}));
        ASSERT_EQ(enemies.back()->getClassName(), type);
    }
    runSeconds(2.0f);
    // From here on, whatever an enemy remembers of the player must not lead it to a removed
    // object.
    objects().removeGameObject(player());
    runSeconds(3.0f);

    for (GameObject* enemy : enemies) {
        if (enemy) enemy->destroyInTheNextTick = true;
    }
    runSeconds(1.0f);
    for (const GameObject* enemy : enemies) EXPECT_FALSE(enemy);
}

TEST_F(RosterTest, AProfileThatListsNoAnimationsStillMoves) {
    for (const char* type : {"JumperEnemy", "ComplexPatroller", "SimplePatroller"}) {
        // The type given here overrides the class while the rest of the profile stays that of the
        // GaussTurret, so the enemy looks for animations that are not listed.
        const Enemy* enemy = spawn("GaussTurret", onFloor(20), {{"type", type}, {"radius", 0.4f}, {"speed", 2}});
        EXPECT_TRUE(runUntil([&] { return std::abs(enemy->getWorldPos().x - 20) > 0.2f; })) << type;
    }
}

}
