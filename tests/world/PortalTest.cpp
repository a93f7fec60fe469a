/*
 * Sends a crate and the player through linked portals and checks where they come out, how fast,
 * and what the portals show and play. The usual pair stands at x = 8 and x = 20 at one height, and
 * only the first names its partner. A position beyond 15 therefore tells that a passage has
 * happened.
 */
#include <set>

#include "core/GraphicsManager.h"
#include "player/Character.h"
#include "tests/support/LevelTest.h"
#include "views/world/PortalRenderer.h"
#include "world/lights/LightGameObject.h"
#include "world/portals/Portal.h"
#include "world/props/Crate.h"

namespace {

class PortalTest : public LevelTest {
protected:
    void startWithPair(float height, float exitAngle = 0) {
        start({.objects = {{"Portal", {8, height}, {{"name", "in"}, {"linkedTo", "out"}}},
                           {"Portal", {20, height}, {{"name", "out"}, {"angle", exitAngle}}}}});
    }
    // A portal's first child is its light, and whether that is enabled tells if the portal is
    // linked.
    bool isLit(const std::string& portal) { return find(portal)->children.front()->enable; }
};

TEST_F(PortalTest, TurnsTheVelocityAndDoesNotSendBack) {
    // The exit's angle decides the sign: at 0 degrees a crate that came in at 5 leaves at -5, at
    // 180 degrees it goes on at 5. The upward 2 is kept in both cases.
    for (const auto& [exitAngle, exitSpeed] : {std::pair{0.0f, -5.0f}, {180.0f, 5.0f}}) {
        startWithPair(5, exitAngle);
        GameObject* crate = spawn("Crate", {7, 4.6f});
        // Without gravity the velocity stays as set and can be compared after the passage. From x
        // = 7 the crate needs 0.2 seconds to reach x = 8 and climbs 0.4 to y = 5, the portal's
        // height.
        crate->mainBody->SetGravityScale(0);
        crate->setLinearVelocity({5, 2});
        ASSERT_TRUE(runUntil([&] { return crate->getWorldPos().x > 15; }, 30));
        EXPECT_NEAR(crate->getLinearVelocity().x, exitSpeed, 1e-3);
        EXPECT_NEAR(crate->getLinearVelocity().y, 2, 1e-3);

        crate->setLinearVelocity({0, 0});
        // Left at rest in the exit for two seconds, the crate would be found near x = 8 if the
        // exit took it in again.
        runSeconds(2);
        EXPECT_NEAR(crate->getWorldPos().x, 20, 0.2f);
        crate->noDrops = crate->destroyInTheNextTick = true;
    }
}

TEST_F(PortalTest, ACarriedCrateTravelsOnlyWithItsCarrier) {
    startWithPair(2.45f);
    runSeconds(0.5f);
    auto* crate = spawn<Crate>("Crate", {3.5f, 3});
    crate->grab(player());
    hold(Key::Right, 1.3f);
    EXPECT_LT(crate->getWorldPos().x, 15);

    movePlayer({8, 2.45f});
    ASSERT_TRUE(runUntil([&] { return player()->getWorldPos().x > 15; }, 10));
    EXPECT_NEAR(crate->getWorldPos().x, player()->getWorldPos().x, 0.1f);
    // One sound for the two of them: the crate comes along with him and makes no passage of its
    // own.
    EXPECT_EQ(driver->timesPlayed("ray_gun.mp3"), 1);
}

TEST_F(PortalTest, APortalThatLosesItsPartnerGoesDark) {
    startWithPair(1.5f);
    EXPECT_TRUE(isLit("in"));
    GameObject* third = spawn("Portal", {14, 1.5f}, {{"name", "third"}});
    EXPECT_FALSE(isLit("third"));

    // Linking the third portal to the first takes the first away from the second, which goes dark.
    third->addLinkedObject(find("in"));
    EXPECT_TRUE(isLit("in"));
    EXPECT_FALSE(isLit("out"));

    third->destroyInTheNextTick = true;
    // With its partner gone, the first portal lets him walk on past x = 8. Ending below 13 shows
    // that he was sent neither to 14 nor to 20.
    hold(Key::Right, 1.2f);
    EXPECT_FALSE(isLit("in"));
    EXPECT_GT(player()->getWorldPos().x, 8);
    EXPECT_LT(player()->getWorldPos().x, 13);
}

TEST_F(PortalTest, OnlyALinkedPortalWhirlsAndRipplesAndEachPassageFlashes) {
    startWithPair(1.5f);
    spawn("Portal", {14, 1.5f}, {{"name", "third"}});
    for (const auto& [name, linked] : {std::pair{"in", true}, {"third", false}}) {
        const auto* view = find(name)->getComponent<Components::PortalRenderer>();
        // The set drops repeats, so six looks 0.2 seconds apart count the different frames: three
        // for a linked portal, one for an unlinked one.
        std::set<const engine::SpriteFrame*> shown;
        for (int i = 0; i < 6; ++i) {
            shown.insert(view->getSprite()->getFrame());
            runSeconds(0.2f);
        }
        EXPECT_EQ(shown.size(), linked ? 3u : 1u) << name;
        ASSERT_TRUE(view->getWaves()) << name;
        EXPECT_EQ(view->getWaves()->isVisible(), linked) << name;
    }
    screenshot("portals");

    // Flashes are recognised by their order of 20 on the main sprite. The first must outlast the
    // second passage for the count to reach 2.
    const auto flashes = [] {
        const auto& onScreen = GraphicsManager::getInstance()->getMainSprite()->getChildren();
        return std::count_if(onScreen.begin(), onScreen.end(),
                             [](const auto& node) { return node->getLocalZOrder() == 20; });
    };
    for (int passage = 1; passage <= 2; ++passage) {
        movePlayer({8, 1.5f});
        ASSERT_TRUE(runUntil([&] { return player()->getWorldPos().x > 15; }, 10)) << passage;
        runSeconds(0.2f);
        EXPECT_EQ(flashes(), passage);
    }
    runSeconds(1.0f);
    EXPECT_EQ(flashes(), 0);
}

}  // namespace
