/*
 * Checks enemies that watch for the player and pass on what they see: cameras, riflemen and
 * drones. Much of what they do shows only in messages, so a test can attach an Eavesdropper to an
 * object and read its counts as the game runs. Sight leads to an alert or straight to an alarm, an
 * alarm wakes others, and losing the player brings everyone back to calm step by step. The
 * remaining tests follow the riflemen and drones through movement, attack and death.
 */
#include "ai/steering/Agent.h"
#include "core/ViewComponent.h"
#include "tests/enemies/EnemyTest.h"
#include "world/props/WaypointGameObject.h"

namespace {

/// Writes down the messages that reach an object.
class Eavesdropper : public Components::Component {
public:
    using Component::Component;
    // A message that never came reads as 0, because looking up a missing key in the map creates it
    // with that value.
    void receiveMessage(int id, const MessageArgs&) override { ++heard[id]; }

    std::map<int, int> heard;
};

class WatcherTest : public EnemyTest {
protected:
    // Adds a new listener on every call, with counts that start at zero. The reference points into
    // the component, so it must not be used once the object is gone.
    static std::map<int, int>& heardBy(GameObject* object) { return object->addComponent<Eavesdropper>(object)->heard; }

    /// A camera that stares at the player from his left, that far away.
    GameObject* cameraAt(float distance) {
        // With an angleDelta of 0 the camera does not sweep, which leaves distance as the only
        // thing that differs between the tests.
        return spawn<GameObject>("SecurityCamera", player()->getWorldPos() - b2Vec2(distance, 0), {{"angleDelta", 0}});
    }
};

TEST_F(WatcherTest, PlainSightSetsOffTheAlarmForLinksAndSoldiersButNotDrones) {
    GameObject* camera = cameraAt(7.4f);
    auto* lamp = spawn<GameObject>("PointLight", {5, 8});
    camera->addLinkedObject(lamp);
    Enemy* soldier = spawn("ComplexPatroller", onFloor(camera->getWorldPos().x + 14));
    Enemy* farSoldier = spawn("ComplexPatroller", onFloor(k_wallX + 6));
    Enemy* drone = spawn("FlyingPatroller", {k_playerX, 12});
    // The listeners go on before the first frame runs, or early messages would be lost.
    auto& heard = heardBy(camera);
    auto& heardByLamp = heardBy(lamp);
    EXPECT_EQ(soldier->getSpeedModifier(), 0.25f);

    runFrames(30);
    // At 7.4 units the alarm comes without an alert before it. At 7.6, in the next test, the alert
    // comes first, so the limit lies between the two.
    EXPECT_EQ(heard[MESSAGE_ALERT], 0);
    EXPECT_EQ(heardByLamp[MESSAGE_TURN_ON], 1);
    EXPECT_EQ(soldier->getSpeedModifier(), 1.0f);
    EXPECT_TRUE(isIn(farSoldier, "PATROL"));
    EXPECT_TRUE(isIn(drone, "PATROL"));
}

TEST_F(WatcherTest, GlimpsesAddUpToAnAlarm) {
    GameObject* camera = cameraAt(7.6f);
    auto& heard = heardBy(camera);
    ASSERT_TRUE(runUntil([&] { return heard[MESSAGE_ALERT] > 0; }));
    int sightings = 0;
    ASSERT_TRUE(runUntil(
        [&] {
            // The condition does the counting: each time runUntil asks, a frame in which the
            // camera sees the player adds one. The alarm needs about 121 such frames, two seconds
            // of sight in total, however they are spread.
            sightings += camera->getComponent<Components::ViewComponent>()->sees(player());
            return heard[MESSAGE_ALARM] > 0;
        },
        3000));
    EXPECT_NEAR(sightings, 121, 2);
}

TEST_F(WatcherTest, ACameraThatLosesThePlayerCalmsDownAndSweepsWithinItsLimits) {
    auto* camera = spawn<GameObject>("SecurityCamera", {k_wallX - 6, 3}, {{"angleDelta", 20}});
    auto& heard = heardBy(camera);
    movePlayer(onFloor(k_wallX - 2));
    ASSERT_TRUE(runUntil([&] { return heard[MESSAGE_ALARM] > 0; }));
    movePlayer(onFloor(k_wallX + 2));
    // This wait relies on there having been no alert yet. The camera saw the player close by and
    // went straight to the alarm, so the first alert comes as it loses him behind the wall.
    EXPECT_NEAR(framesUntil([&] { return heard[MESSAGE_ALERT] > 0; }), 120, 10);
    // Together with the ten frames allowed below, this puts the end of the alert at about four
    // seconds.
    runFrames(235);
    movePlayer({k_wallX + 2, 15});  // so that it is turning when it gives up
    ASSERT_TRUE(runUntil([&] { return heard[MESSAGE_CALM_DOWN] > 0; }, 10));

    float lowest = 0.0f;
    float highest = 0.0f;
    // 400 frames are enough for the sweep to reach both ends. The extremes start at 0, which lies
    // between them.
    for (int frame = 0; frame < 400; ++frame) {
        runFrames(1);
        lowest = std::min(lowest, toDegrees(camera->getWorldAngle()));
        highest = std::max(highest, toDegrees(camera->getWorldAngle()));
    }
    EXPECT_NEAR(lowest, -20.0f, 1.0f);
    EXPECT_NEAR(highest, 20.0f, 1.0f);
}

TEST_F(WatcherTest, RiflemanClosesInFiresAndGivesUpOnAnInvisiblePlayer) {
    player()->setGodMode(true);
    Enemy* soldier = spawn("ComplexPatroller", onFloor(k_playerX - 7));
    ASSERT_NE(framesUntilShot("Bullet"), k_never);
    EXPECT_NEAR(soldier->getWorldPos().x, k_playerX - 4.5f, 0.6f);

    player()->detectable = false;
    ASSERT_TRUE(runUntil([&] { return isIn(soldier, "VIGILE"); }));
    // He turns round every 120 frames. The checks fall in the middle of each spell, at about 60,
    // 180 and 300 frames, so a frame more or less does no harm.
    for (const bool facingLeft : {true, false, true}) {
        runFrames(60);
        EXPECT_EQ(soldier->flipped, facingLeft);
        runFrames(60);
    }
    ASSERT_TRUE(runUntil([&] { return isIn(soldier, "PATROL"); }));
    EXPECT_EQ(soldier->getSpeedModifier(), 0.25f);
}

TEST_F(WatcherTest, RiflemanKeepsToHisPlatformUntilHitAndThenJumpsTheGap) {
    Enemy* soldier = spawn("ComplexPatroller", k_onPlatform);
    // Long enough to show that, undisturbed, he does not walk off the edge.
    runFrames(500);
    ASSERT_NEAR(soldier->getWorldPos().y, k_onPlatform.y, 0.1f);

    soldier->hurt(1, nullptr);
    soldier->getComponent<Components::ViewComponent>()->viewDistance = 0.1f;  // or he would fire across instead
    movePlayer(k_acrossTheGap);
    auto& heard = heardBy(soldier);
    ASSERT_TRUE(runUntil([&] { return heard[MESSAGE_JUMP] > 0; }));
    const float launchSpeed = soldier->getLinearVelocity().x;
    runFrames(15);
    // In the air nothing may steer or brake him, or the jump would fall short of the far side.
    EXPECT_FLOAT_EQ(soldier->getLinearVelocity().x, launchSpeed);
    EXPECT_TRUE(runUntil([&] { return b2Distance(soldier->getWorldPos(), k_acrossTheGap) < 1.0f; }, 200));
}

TEST_F(WatcherTest, DroneFliesItsLoopAroundAWall) {
    const b2Vec2 home(k_wallX - 2.5f, 4.5f);
    const b2Vec2 beyond(k_wallX + 3.5f, 4.5f);
    movePlayer(onFloor(14));
    Enemy* drone = spawn("FlyingPatroller", home);
    drone->agent->addWaypoint(spawn<WaypointGameObject>("Waypoint", beyond)->getWaypoint());
    // The wall stands between the two stops, so a straight flight would get stuck. The drone
    // reaches the far one first and then has to find its way back.
    for (const b2Vec2& stop : {beyond, home}) {
        EXPECT_TRUE(runUntil([&] { return b2Distance(drone->getWorldPos(), stop) < 0.3f; }, 1200));
    }
}

TEST_F(WatcherTest, DroneCallsItsKindChargesAndKills) {
    Enemy* drone = spawn("FlyingPatroller", {k_playerX - 8, 3.5f});
    Enemy* other = spawn("FlyingPatroller", {k_playerX + 5, 17});
    ASSERT_TRUE(runUntil([&] { return isIn(drone, "ALARM"); }));
    // The other drone is far above the scene and has to learn of the player from the first one, in
    // the same frame.
    EXPECT_TRUE(isIn(other, "ALARM"));
    // With this one out of the way, the kill below is the work of a single drone.
    other->setEnable(false);

    ASSERT_TRUE(runUntil([&] { return isIn(drone, "ATTACK_FSM"); }));
    EXPECT_NEAR(framesUntil([&] { return player()->deadFlag; }), 122, 61);
    // The charge may cost the drone something as well, so being hurt or dead is as good an end as
    // going back to patrol.
    EXPECT_TRUE(isIn(drone, "PATROL") || drone->hurtFlag || drone->deadFlag);
}

TEST_F(WatcherTest, AShotDroneTumblesForTwoSecondsAndLeavesNothingBehind) {
    const size_t objectsBefore = GameObjectManager::getInstance()->getObjects().size();
    // Dropped items would stay in the level and spoil the count of objects at the end.
    const engine::Weak<Enemy> drone = spawn("FlyingPatroller", {22, 12}, {{"maxDroppedItemsWhenKilled", 0}});
    drone->kill(nullptr);
    EXPECT_NEAR(framesUntil([&] { return !drone; }), 123, 2);
    runFrames(120);
    EXPECT_EQ(GameObjectManager::getInstance()->getObjects().size(), objectsBefore);
}

TEST_F(WatcherTest, ADroneSavedWhileDyingDoesNotComeBack) {
    const engine::Weak<Enemy> drone = spawn("FlyingPatroller", {22, 12});
    // Sets up what a save made during the tumble would hold: no life left, though kill was never
    // called. Once loading is finished, the drone has to notice this and go.
    drone->life = 0.0f;
    drone->onGameSerializationFinished(drone->serializationToken);
    runFrames(1);
    EXPECT_FALSE(drone);
}

}
