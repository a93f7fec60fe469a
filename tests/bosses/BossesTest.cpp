/*
 * Plays fights against the bosses in a test level and checks their state timing, weapons, hit
 * rules and deaths. The helpers share one weak pointer, boss, which fight() fills after building
 * the map and starting the level, so the helpers that read it need that call first. From there the
 * tests drive time by frames: they wait for a state, watch what happens on its steps, shoot real
 * bullets and often end with the death sequence. Tests that call start() themselves leave boss
 * empty and keep to helpers that don't touch it.
 */
#include <gmock/gmock.h>

#include "core/GraphicsManager.h"
#include "core/Inventory.h"
#include "enemies/bosses/HelicopterBoss.h"
#include "enemies/bosses/MechBoss.h"
#include "enemies/bosses/MegaBotBoss.h"
#include "enemies/bosses/Missile.h"
#include "enemies/bosses/TankBoss.h"
#include "graphics/weather/WeatherSystem.h"
#include "player/Character.h"
#include "player/items/AmmoItem.h"
#include "player/projectiles/Ammo.h"
#include "player/projectiles/BulletsPool.h"
#include "player/weapons/Weapon.h"
#include "tests/support/LevelTest.h"

using testing::ElementsAre;

namespace {

// At 60 frames a second this is one minute. It bounds the waits for a boss state, so that a state
// which doesn't come fails a check instead of holding up the run.
constexpr int k_longWait = 3600;  // frames
constexpr float k_floorTop = 1.0f;

class BossTest : public LevelTest {
protected:
    /// The boss, with waypoints at these distances to its right, and the player on the floor at x = 8.
    template <class T>
    T* fight(const std::string& type, const b2Vec2& place, const std::vector<float>& stops = {}) {
        TestMap map;
        std::string names;
        for (const float stop : stops) {
            // The list grows with each push, so the names are distinct. From an empty map, stops
            // {0, 1} give the boss the waypoints "stop0,stop1", and no stops give it an empty
            // string.
            const std::string name = "stop" + std::to_string(map.objects.size());
            map.objects.push_back({"Waypoint", place + b2Vec2(stop, 0), {{"name", name}, {"pauseDuration", 1}}});
            names += (names.empty() ? "" : ",") + name;
        }
        map.objects.push_back({type, place, {{"name", "boss"}, {"waypoints", names}}});
        start(map);
        movePlayer({8.0f, 1.4f});
        boss = find<FightingBoss>("boss");
        return find<T>("boss");
    }

    // Compares only the end of the name, so tests can leave out a prefix. Another state whose name
    // ends alike would match too.
    bool inState(const std::string& suffix) { return boss->getStateName().ends_with(suffix); }
    bool await(const std::string& state) {
        return runUntil([&] { return inState(state); }, k_longWait);
    }

    /// Runs through the next spell in the state, and tells how many steps it took.
    int stepsIn(
        const std::string& state, const std::function<void(int step)>& afterStep = [](int) {}) {
        // The callback sits in the loop's increment, after the frame has run, so it also sees the
        // frame in which the state ended, and that frame is counted. If the state doesn't come
        // within the wait, the result is 0.
        int steps = 0;
        for (await(state); inState(state) && steps < k_longWait; afterStep(++steps)) runFrames(1);
        return steps;
    }

    /// One of the player's bullets, from close by.
    void shoot(const b2Vec2& point, const b2Vec2& from) {
        // The bullet starts at point + from and flies back at 20 times that distance per second.
        // Four frames carry it 20 * 4 / 60 = 1.33 times the distance, enough to reach the point:
        // from {-0.7, 0} gives 14 units a second to the right and about 0.93 units of travel. The
        // velocity must be set after launch(), which is given a zero vector.
        Ammo* bullet = BulletsPool::getInstance()->getFirstElemAvailable("Bullet", MASK_PLAYER_BULLET);
        bullet->launch(point + from, b2Vec2_zero);
        bullet->setLinearVelocity(-20.0f * from);
        runFrames(4);
    }

    // Fires from half a unit outside the left edge and reads the position anew for each shot, as
    // the boss may move. A failing ASSERT_TRUE leaves only this helper; the calling test goes on.
    void shootDead(float halfWidth) {
        for (int shots = 0; shots < 500 && !boss->deadFlag; ++shots) shoot(boss->getWorldPos(), {-halfWidth - 0.5f, 0});
        ASSERT_TRUE(boss->deadFlag);
    }

    // Brackets the length of the death sequence: 2.25 + 2.55 = 4.8 seconds in, the boss must still
    // be listed, and at 5.2 seconds it must be gone, with no looping sound left behind. The class
    // name is read while the boss still exists.
    void expectDeathThroes() {
        ASSERT_TRUE(await("DIE"));
        runSeconds(2.25f);
        screenshot(std::string(boss->getClassName()) + "Dying");
        runSeconds(2.55f);
        EXPECT_EQ(objects().bosses.size(), 1u);
        runSeconds(0.4f);
        screenshot("shattered");
        EXPECT_TRUE(objects().bosses.empty());
        EXPECT_TRUE(engine::audio::getLoopingEffects().empty());
    }

    // The tank test disables every shot it sees and relies on such shots no longer being counted
    // here.
    int countInFlight(const std::string& projectile) {
        return std::ranges::count(all<Ammo>(), projectile, &GameObject::profileName);
    }

    engine::Weak<FightingBoss> boss;
};

}

TEST_F(BossTest, MegaBotKillsOnlyThoseWhoStayInHarmsWay) {
    auto* megaBot = fight<MegaBotBoss>("MegaBotBoss", {13, 3.5f}, {0});
    runFrames(30);
    screenshot("megaBot");
    player()->setGodMode(true);
    std::set<bool> attacksSeen;
    // Which attack comes first is left open, so rounds are played until both values of beam have
    // been seen.
    while (attacksSeen.size() < 2) {
        EXPECT_EQ(stepsIn("RECHARGE",
                          [&](int step) {
                              if (step == 65) screenshot("megaBotCharging");
                          }),
                  121);
        // stepsIn() has just returned on the first frame outside RECHARGE, so the attack has begun
        // and an active laser tells the beam from the lightning.
        const bool beam = megaBot->laser.isActive();
        attacksSeen.insert(beam);
        EXPECT_EQ(stepsIn("SHOOT",
                          [&](int step) {
                              if (step == 15) screenshot(beam ? "megaBotBeam" : "megaBotLightning");
                          }),
                  181);
        EXPECT_TRUE(engine::audio::getLoopingEffects().empty());
        movePlayer({8.0f, 1.4f});
    }

    player()->setGodMode(false);
    // Brackets the reach of the lightning: a target 1.1 units from the player spares him for five
    // frames, and one at 0.9 kills him on the next. This needs god mode off.
    megaBot->setTargetPos(player()->getWorldPos() + b2Vec2(1.1f, 0));
    megaBot->activateLightning(0.5f);
    runFrames(5);
    EXPECT_FALSE(player()->deadFlag);
    megaBot->setTargetPos(player()->getWorldPos() + b2Vec2(0.9f, 0));
    runFrames(1);
    EXPECT_TRUE(player()->deadFlag);
}

TEST_F(BossTest, MegaBotsBeamKillsAPlayerWhoStandsStill) {
    auto* megaBot = fight<MegaBotBoss>("MegaBotBoss", {30, 3.5f});
    runSeconds(2.0f);
    EXPECT_EQ(megaBot->getWorldPos(), b2Vec2(30, 3.5f)) << "it has no waypoints";
    // The player stands at x = 8 and the boss at 30, so the beam has to cover 22 units within
    // three frames.
    megaBot->activateGiantLaserBeam(true);
    runFrames(3);
    EXPECT_TRUE(player()->deadFlag);
}

TEST_F(BossTest, MegaBotShotDownMidAttackFallsSilentAndSinks) {
    fight<MegaBotBoss>("MegaBotBoss", {13, 3.5f}, {0, 2});
    player()->setGodMode(true);
    boss->life = 30.0f;
    ASSERT_TRUE(await("SHOOT"));
    shootDead(1.5f);
    float lowest = 0.0f;
    // The height is taken in this callback because the boss is gone when expectDeathThroes()
    // returns, so the subscription must live across that call. If the callback didn't run, the
    // initial 0 would fail the check against 1.0, the top of the floor.
    const auto watch = GameObject::s_onGameObjectDestroyed.subscribe([&](GameObject* object) {
        if (object == boss) lowest = object->getWorldPos().y;
    });
    expectDeathThroes();
    EXPECT_NEAR(lowest, 1.0f, 0.03f);
}

TEST_F(BossTest, MechFiresThreeVolleysThenLandsOnThePlayer) {
    fight<MechBoss>("MechBoss", {14, 2});
    player()->setGodMode(true);
    // Keeps the sizes sorted, so the order in which the volleys come doesn't matter to the final
    // check.
    std::multiset<int> volleys;
    for (int volley = 0; volley < 3; ++volley) {
        std::set<Ammo*> shots;
        ASSERT_TRUE(await("SHOOT"));
        // Removes shots left over from the volley before, which would be counted again. Shots up
        // to 0.1 seconds old stay, since the new volley may already have begun when await()
        // returns.
        for (Ammo* shot : all<Ammo>()) {
            if (shot->time > 0.1f) shot->setEnable(false);
        }
        stepsIn("SHOOT", [&](int step) {
            if (step == 45) screenshot("mech" + std::to_string(volley));
            // A shot is seen on many steps, but the set counts it once.
            for (Ammo* shot : all<Ammo>()) shots.insert(shot);
        });
        volleys.insert(static_cast<int>(shots.size()));
    }
    EXPECT_THAT(volleys, ElementsAre(2, 5, 5));

    ASSERT_TRUE(await("JUMP"));
    const b2Vec2 way = player()->getWorldPos() - boss->getWorldPos();
    // This leap lands after two seconds under gravity 10: the height gained is 2 * (way.y / 2 +
    // 10) - 5 * 2 * 2 = way.y. With the player 6 units to the left, the horizontal speed is -3.
    EXPECT_LT(b2Distance(boss->getLinearVelocity(), {way.x / 2, way.y / 2 + 10}), 1e-3f);
    // God mode covers the volleys and ends once the leap is under way, so that the landing can
    // kill.
    player()->setGodMode(false);
    runFrames(20);
    screenshot("mechJump");
    ASSERT_TRUE(await("IDLE"));
    EXPECT_TRUE(player()->deadFlag);
    EXPECT_GT(GraphicsManager::getInstance()->shakeEndTime, objects().gameTime);
}

TEST_F(BossTest, MechIsNotStuckByALeapThatLeadsDownAndCanBeShotDead) {
    fight<MechBoss>("MechBoss", {14, 2});
    player()->setGodMode(true);
    runSeconds(0.5f);
    boss->sendMessage(MESSAGE_JUMP);
    // Replaces the leap's own velocity with a downward one, so the mech doesn't rise; it must
    // still be back in IDLE three frames later.
    boss->setLinearVelocity({0, -3});
    runFrames(3);
    EXPECT_TRUE(inState("IDLE"));

    shootDead(1.25f);
    expectDeathThroes();
}

TEST_F(BossTest, TankTurnsAtEachStopAndUsesItsThreeWeaponsInTurn) {
    auto* tank = fight<TankBoss>("TankBoss", {14, 2.05f}, {0, 1});
    player()->setGodMode(true);
    std::set<std::vector<int>> salvos;
    for (int stop = 0; stop < 3; ++stop) {
        EXPECT_EQ(stepsIn("FLIP"), 97);
        EXPECT_EQ(tank->flipped, stop % 2 == 0);
        std::vector<int> shots;
        b2Vec2 mark = tank->getLaserTargetPos();
        const int steps = stepsIn("SHOOT", [&](int step) {
            const int fired = countInFlight("FragGrenadeBullet") + countInFlight("MegaNukeBullet");
            // The laser is not among the two projectiles counted, so its shots show as a change of
            // the target position.
            if (fired > 0 || tank->getLaserTargetPos() != mark) shots.push_back(step);
            if (step == 160) screenshot("tank" + std::to_string(stop));
            mark = tank->getLaserTargetPos();
            // Disabling each shot on the step it is seen makes it count only on the step it was
            // fired.
            for (Ammo* shot : all<Ammo>()) shot->setEnable(false);
            // Puts the player at x = 8 on step 100, at 6 on step 200 and at 8 on step 300. If he
            // stood still, the laser could aim at the same spot twice and the second shot would go
            // unseen.
            if (step % 100 == 0) movePlayer({step % 200 ? 8.0f : 6.0f, 1.4f});
        });
        EXPECT_NEAR(steps, 360, 1);
        salvos.insert(shots);
    }
    // The set sorts the salvos by their first step, so any order of weapons passes. Each weapon
    // keeps its own interval: 49 steps five times, 91 three times and 121 twice.
    EXPECT_THAT(salvos,
                ElementsAre(ElementsAre(49, 98, 147, 196, 245), ElementsAre(91, 182, 273), ElementsAre(121, 242)));

    shootDead(1.75f);
    expectDeathThroes();
}

TEST_F(BossTest, ASunkenWreckDropsItsAmmunitionOnTheFloorWhereItStood) {
    fight<TankBoss>("TankBoss", {14, 2.05f});
    player()->setGodMode(true);
    // Ammunition drops for weapons that are held, so the player needs one. Emptying it makes the
    // pick-up at the end show as ammo above 0.
    auto* shotgun = spawn<Weapon>("ShotgunWeapon", {20, 2});
    player()->inventory->addEquipement(shotgun, b2Vec2_zero);
    shotgun->ammo = 0;
    boss->kill(nullptr);
    ASSERT_TRUE(await("DIE"));
    ASSERT_TRUE(runUntil([&] { return !all<AmmoItem>().empty(); }, k_longWait));
    runSeconds(2.0f);

    const std::vector<AmmoItem*> drops = all<AmmoItem>();
    ASSERT_EQ(drops.size(), 1u) << "its one try, at a sure chance";
    for (const AmmoItem* item : drops) {
        EXPECT_GT(item->getWorldPos().y, k_floorTop);
        EXPECT_LT(item->getWorldPos().y, k_floorTop + 1.0f);
        EXPECT_LT(item->getLinearVelocity().Length(), 0.05f) << "at rest";
    }
    screenshot("tankDrops");
    const engine::Weak<AmmoItem> taken = drops.front();
    movePlayer(taken->getWorldPos());
    ASSERT_TRUE(runUntil([&] { return !taken; }, 120));
    EXPECT_GT(shotgun->ammo, 0);
}

TEST_F(BossTest, TankLaserSparesOnlyThoseWhoStepOffTheMark) {
    auto* tank = fight<TankBoss>("TankBoss", {14, 2.05f});
    runSeconds(0.5f);
    // This mark is 0.8 units off and must spare the player; the next, at 0.6, must kill. The
    // checks at 0.45 and 0.55 seconds bracket the 0.5 passed as the delay, and the first of them
    // also shows that he survived this shot.
    tank->shootLaser(player()->getWorldPos() + b2Vec2(0.8f, 0), 0.5f, 1.0f);
    runSeconds(2.0f);
    tank->shootLaser(player()->getWorldPos() + b2Vec2(0.6f, 0), 0.5f, 1.0f);
    runSeconds(0.45f);
    EXPECT_FALSE(player()->deadFlag);
    runSeconds(0.1f);
    EXPECT_TRUE(player()->deadFlag);
}

TEST_F(BossTest, HelicopterIsShotDownPieceByPiece) {
    auto* helicopter = fight<HelicopterBoss>("HelicopterBoss", {9, 4.5f}, {0, 5});
    player()->setGodMode(true);
    // Shoots until the part stops working, at most 40 times, and converts its centre from body to
    // world coordinates for each shot, as the helicopter moves. Each of the four parts is worth a
    // quarter of the life, so the results run 75, 50, 25, 0.
    const auto wreck = [&](const HelicopterBoss::Part& part, const b2Vec2& from) {
        for (int shots = 0; shots < 40 && part.works(); ++shots)
            shoot(boss->getMainBody()->GetWorldPoint(part.centre), from);
        return boss->getLifePercent();
    };

    EXPECT_FALSE(boss->hurt(1000.0f, nullptr));
    shoot(boss->getWorldPos(), {0, 1});
    EXPECT_EQ(boss->getLifePercent(), 100.0f) << "the cockpit is shut";
    ASSERT_TRUE(await("LAUNCH_MISSILES"));
    EXPECT_EQ(all<Missile>().size(), 2u);
    runFrames(30);
    screenshot("helicopterMissiles");
    ASSERT_TRUE(runUntil([&] { return all<Missile>().empty(); }));
    helicopter->leftLauncher.life = 25.0f;
    EXPECT_EQ(wreck(helicopter->leftLauncher, {0, -0.6f}), 75.0f);
    EXPECT_EQ(wreck(helicopter->rightLauncher, {0, -0.6f}), 50.0f);

    ASSERT_TRUE(runUntil([&] { return countInFlight("BombBullet") > 2; }, k_longWait));
    screenshot("helicopterBombs");
    EXPECT_EQ(wreck(helicopter->bombHatch, {-0.9f, 0}), 25.0f);

    // The cockpit has to come last: until it opens, shots at the body take no life.
    ASSERT_TRUE(await("OPEN_COCKPIT"));
    movePlayer({boss->getWorldPos().x - 3, 1.4f});
    runSeconds(1.2f);
    screenshot("helicopterOpen");
    EXPECT_GT(countInFlight("KillerBullet"), 0);
    EXPECT_EQ(wreck(helicopter->cockpit, {0, 0.9f}), 0.0f);
    expectDeathThroes();
    EXPECT_EQ(WeatherSystem::getInstance()->getWind(), engine::Vec2{});
}

TEST_F(BossTest, AMissileHomesOnThePlayerOrFliesStraightIfHeIsInvisible) {
    start();
    player()->detectable = false;
    const engine::Weak<GameObject> straight = spawn("Missile", {5, 7});
    runSeconds(3.5f);
    EXPECT_NEAR(straight->getLinearVelocity().x, 6.51f, 0.02f);
    EXPECT_NEAR(straight->getWorldPos().y, 7.0f, 0.2f);
    straight->hurt(0.0f, nullptr);

    player()->detectable = true;
    movePlayer({12.0f, 1.4f});
    spawn("Missile", {6, 5});
    // Waits until no missile is left, the first one included.
    ASSERT_TRUE(runUntil([&] { return all<Missile>().empty(); }));
    runFrames(2);
    EXPECT_LT(player()->life, player()->maxLife);
    EXPECT_TRUE(engine::audio::getLoopingEffects().empty());
}

TEST_F(BossTest, TheProfessorFallsToShotsAndCountsAsABoss) {
    start({.objects = {{"Professor", {6, 1.5f}, {{"name", "professor"}}}}});
    const engine::Weak<GameObject> professor = find("professor");
    runFrames(30);
    screenshot("professor");
    // The weak pointer empties when the professor is destroyed, which ends the loop before his
    // position is read again.
    for (int shots = 0; shots < 20 && professor; ++shots) {
        EXPECT_EQ(objects().bosses.size(), 1u);
        shoot(professor->getWorldPos(), {-0.7f, 0});
    }
    EXPECT_TRUE(objects().bosses.empty());
}

TEST_F(BossTest, ABossSavedWhileDyingDoesNotComeBack) {
    fight<MechBoss>("MechBoss", {14, 2});
    boss->life = 0.0f;
    // With no life left, the boss must leave the list within one frame of this call instead of
    // playing the death sequence of about five seconds.
    boss->onGameSerializationFinished(boss->serializationToken);
    runFrames(1);
    EXPECT_TRUE(objects().bosses.empty());
}
