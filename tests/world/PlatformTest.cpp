/*
 * Checks how platforms, belts and other footing move, carry or give way under the player or a
 * crate, and which pictures a platform or belt is built from. Positions are in tiles, with 32
 * pixels to a tile where sprites are read. Standing height is measured at the player's soles and
 * compared, within a tolerance, with the height expected of the object under him.
 */
#include "player/Character.h"
#include "tests/support/LevelTest.h"
#include "views/world/ConveyorBeltRenderer.h"
#include "views/world/TiledSpriteRenderer.h"

namespace {

class PlatformTest : public LevelTest {
protected:
    // The soles are 0.375 below the body's centre: a player put at y = 5.39 has them at 5.015,
    // just above a slab whose top is at 5.
    float soles() { return player()->getWorldPos().y - 0.375f; }
};

TEST_F(PlatformTest, AOneSidedPlatformIsJumpedThroughAndCarriesHim) {
    // The goal starts disabled, so the platform stays put for the jump, with its top at 2.5 + 0.5
    // = 3. Once the goal is toggled the platform rises; with its centre at 6.75 the top is at
    // 7.25, within the 0.35 allowed around 7.
    start({.objects = {{"OneSidedPlatform", {3.5f, 2.5f}, {{"waypoints", "goal"}}, {3, 1}},
                       {"Waypoint", {3.5f, 6.75f}, {{"name", "goal"}, {"enabled", false}}}}});
    runFrames(20);
    hold(Key::Jump, 0.5f);
    runSeconds(1);
    EXPECT_NEAR(soles(), 3, 0.03f);

    find("goal")->sendMessage(MESSAGE_TOGGLE);
    runSeconds(3);
    EXPECT_NEAR(soles(), 7, 0.35f);
}

TEST_F(PlatformTest, ACrumblingPlatformGoesTwoSecondsAfterHisFeetTouchIt) {
    start({.objects = {{"CrumblingPlatform", {10, 4.5f}, {{"name", "slab"}}, {3, 1}}}});
    const auto& tiles = find("slab")->getComponent<Components::TiledSpriteRenderer>()->getTiles();
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_EQ(tiles.front().sprite->getPosition().x, 320 - 32);
    // The crate lies there for longer than two seconds and must not set the slab off. The count
    // starts with movePlayer: the slab still holds at 1.9 seconds and is gone by 2.2.
    spawn("Crate", {11, 5.3f});
    runSeconds(2.5f);
    ASSERT_TRUE(find("slab"));

    movePlayer({9, 5.39f});
    runSeconds(1.9f);
    EXPECT_NEAR(soles(), 5, 0.03f);
    runSeconds(0.3f);
    EXPECT_FALSE(find("slab"));
}

TEST_F(PlatformTest, ABeltCarriesAtItsSpeed) {
    start();
    for (float speed : {2.0f, -2.0f}) {
        // The speed also sets the height, 6.5 and then 2.5, which keeps the second belt clear of
        // the first one, still in the level.
        const float y = 4.5f + speed;
        spawn("ConveyorBelt", {12, y}, {{"width", 8.0f}, {"speed", speed}});
        const GameObject* crate = spawn("Crate", {12, y + 0.55f});
        runSeconds(1);
        EXPECT_NEAR(crate->getLinearVelocity().x, speed, 0.01f);
    }
}

TEST_F(PlatformTest, ABeltShowsItsEndsAndMiddleCentredOnWholeTiles) {
    start();
    struct Case {
        float width;
        std::vector<std::pair<const char*, float>> pieces;  // picture and place, in tiles from the centre
    };
    // Only whole tiles are shown: 2.9 gives two pieces and 0.5 none. Of n pieces, piece i is at i
    // - (n - 1) / 2, so four of them start at -1.5, which is -48 pixels. A single piece is the
    // left end.
    const Case cases[] = {
        {3.0f, {{"conveyorBeltLeft0.png", -1}, {"conveyorBeltCenter0.png", 0}, {"conveyorBeltRight0.png", 1}}},
        {4.0f,
         {{"conveyorBeltLeft0.png", -1.5f},
          {"conveyorBeltCenter0.png", -0.5f},
          {"conveyorBeltCenter0.png", 0.5f},
          {"conveyorBeltRight0.png", 1.5f}}},
        {2.9f, {{"conveyorBeltLeft0.png", -0.5f}, {"conveyorBeltRight0.png", 0.5f}}},
        {1.0f, {{"conveyorBeltLeft0.png", 0}}},
        {0.5f, {}},
    };
    for (const auto& [width, pieces] : cases) {
        const GameObject* belt = spawn("ConveyorBelt", {12, 4}, {{"width", width}, {"speed", 1.0f}});
        const auto& shown = belt->getComponent<Components::ConveyorBeltRenderer>()->getNode()->getChildren();
        // A wrong count has to end the test here, because the loop below indexes the children by
        // the expected pieces.
        ASSERT_EQ(shown.size(), pieces.size()) << width;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const auto* piece = dynamic_cast<const engine::Sprite*>(shown[i].get());
            EXPECT_EQ(piece->getFrame(), engine::frames::get(pieces[i].first)) << width << " " << i;
            EXPECT_FLOAT_EQ(piece->getPosition().x, pieces[i].second * 32) << width << " " << i;
        }
    }
}

TEST_F(PlatformTest, ATrampolineLaunchesTheWayItFaces) {
    start({.objects = {{"Trampoline", {10, 5}, {{"angle", 90.0f}}}}});
    movePlayer({10, 5});
    // Turned by 90 degrees, up becomes left, hence the negative x. The speed is watched while the
    // level runs, so a short peak is enough.
    EXPECT_TRUE(runUntil([&] { return player()->getLinearVelocity().x < -39; }, 3));
}

TEST_F(PlatformTest, BridgesAndReboundBlocksGiveWayAndHold) {
    start({.objects = {{"Bridge", {10.75f, 4.5f}, {{"name", "bridge"}}, {5.5f, 1}},
                       {"ReboundBlock", {16, 5}, {{"name", "block"}}}}});
    EXPECT_EQ(find("bridge")->getBodies().size(), 5u);
    movePlayer({10.5f, 5.5f});
    runSeconds(2);
    EXPECT_NEAR(soles(), 4.75f, 0.26f);

    movePlayer({16, 6});
    runSeconds(2);
    // Under him the block sinks from 5 to between 4.1 and 4.5, and it has to climb back once he is
    // moved off.
    EXPECT_NEAR(find("block")->getWorldPos().y, 4.3f, 0.2f);
    movePlayer({3, 1.5f});
    runSeconds(2);
    EXPECT_NEAR(find("block")->getWorldPos().y, 5, 0.1f);
}

}  // namespace
