/*
 * Plays effects in a running level and counts nodes to learn whether they appear and whether they
 * go again. A test takes nodeCount once the level has settled, fires its effects, lets time pass
 * and compares. The other tests give the level an effects atlas that cannot be read, and check
 * where dust and smoke emitters sit relative to their owner.
 */
#include "graphics/effects/Effects.h"

#include "GUI/hud/HudLayer.h"
#include "core/GraphicsManager.h"
#include "core/Units.h"
#include "engine/platform/Log.h"
#include "engine/scene/Sprite.h"
#include "graphics/effects/FireFly.h"
#include "level/MainLayer.h"
#include "tests/support/LevelTest.h"
#include "views/DustRenderer.h"
#include "views/SmokeRenderer.h"

namespace {
class EffectsTest : public LevelTest {
protected:
    // Adds up the direct children of three parents, so nodes deeper down do not count.
    static size_t nodeCount() {
        const GraphicsManager* graphics = GraphicsManager::getInstance();
        return graphics->getTilesNode()->getChildren().size() + graphics->getHudLayer()->getChildren().size() +
               graphics->getMainLayer()->getChildren().size();
    }
};

TEST_F(EffectsTest, OneShotEffectsShowAndThenLeaveNothingBehind) {
    struct Case {
        const char* name;
        std::function<void()> fire;
        // Both times are in seconds from the moment the effect is fired.
        float shownAt;
        float goneAt;
    };
    const b2Vec2 here(7, 2.5f);
    const Case cases[] = {{"explosion", [&] { createExplosion(here); }, 0.25f, 0.75f},
                          {"medium", [&] { createMediumExplosion(here); }, 0.25f, 0.75f},
                          {"big", [&] { createBigExplosion(here); }, 0.2f, 0.75f},
                          {"screen", createBigExplosionOnScreen, 0.4f, 0.75f},
                          {"sparks", [&] { createSparks(here); }, 0.25f, 0.65f},
                          {"bolt", [&] { bolt(here); }, 0.7f, 1.55f},
                          {"spell", [&] { createSpellEffect(here); }, 0.6f, 2.2f},
                          {"blood", [&] { bloodSplatter(here); }, 0.3f, 12.5f},
                          {"landing", [&] { createLandSmoke(here); }, 0.2f, 0.55f},
                          {"smoke", [&] { createWhiteSmoke(here, false); }, 0.5f, 1.7f},
                          {"dust", [&] { createDust(here, 1, false); }, 0.5f, 1.8f},
                          {"message", [] { createMessage("Checkpoint"); }, 0.5f, 4.05f},
                          {"jets", createJetEffect, 2.8f, 4.05f}};
    start();
    // Lets the level settle, since nodes that came or went later would shift the count.
    runSeconds(1.5f);
    const size_t before = nodeCount();
    for (const Case& effect : cases) {
        effect.fire();
        runSeconds(effect.shownAt);
        EXPECT_GT(nodeCount(), before) << effect.name;
        screenshot(std::string("effect ") + effect.name);
        // Only the rest of the time is run: for the blood 12.5 - 0.3 = 12.2 s.
        runSeconds(effect.goneAt - effect.shownAt);
        // The count is held against the one from before the first effect, so a node left behind
        // would fail the later cases too.
        EXPECT_EQ(nodeCount(), before) << effect.name;
    }
    createMessage("");
    EXPECT_EQ(nodeCount(), before);
}

TEST_F(EffectsTest, ALevelWithABrokenEffectsAtlasStartsAndPlaysItsEffectsBlank) {
    // Has to be in place before start(), so that the level meets it when it loads.
    writeAsset("textures/effects/effects.plist", "not a property list");
    start();
    createSparks(b2Vec2(7, 2.5f));
    runSeconds(0.5f);
    EXPECT_TRUE(GraphicsManager::getInstance()->getMainLayer()->isRunning());
    const std::vector<std::string> errors = engine::takeLoggedErrors();
    ASSERT_FALSE(errors.empty());
    // Only the first error is pinned down; others may follow it.
    EXPECT_EQ(errors.front(), "effects/effects.plist is not a property list");
}

TEST_F(EffectsTest, LastingEffectsStay) {
    start();
    runSeconds(1.5f);
    const size_t before = nodeCount();
    createConfettiEffect();
    createCameraFlashesEffect({300, 140});
    createEnergyBall()->setPosition({112, 44});
    // With false as its last argument the smoke is gone within 1.7 s in the test of one-shot
    // effects; with true it must stay.
    createWhiteSmoke({6, 1}, true);
    createDust({10, 1}, 0.5f, true);
    FireFly::create(5, {100, 150}, 20, 40);
    runSeconds(3);
    screenshot("lasting effects");
    // Makes 13 s in all, longer than the slowest one-shot effect, the blood at 12.5 s.
    runSeconds(10);
    // Six calls leave 13 nodes, so some add more than one.
    EXPECT_EQ(nodeCount(), before + 13);
}

TEST_F(EffectsTest, DustSettlesOnTheGroundBelowAndSmokeOnItsPointOfTheBody) {
    // Column 6 is a pit; column 10 has a block at 5 m, inside which its owner stands, and one at 2 m; column 13
    // a ledge at 3 m. All are in view, where objects are not culled.
    TestMap map;
    map.rows.back()[6] = ' ';
    // Rows are listed from the top, each 1 m high: the last spans y 0 to 1, size() - 6 spans 5 to
    // 6 and size() - 3 spans 2 to 3.
    map.rows[map.rows.size() - 6][10] = map.rows[map.rows.size() - 3][10] = '#';
    map.rows[map.rows.size() - 4][13] = '#';
    start(map);
    GameObject* owner = spawn("Crate", {6.5f, 8});
    owner->mainBody->SetType(b2_kinematicBody);  // it stays where it is put, even inside a block
    const auto* dust = owner->addComponent<Components::DustRenderer>(owner, 0.5f);
    const auto* smoke = owner->addComponent<Components::SmokeRenderer>(owner, b2Vec2{-1, 0}, 0.3f);

    struct Case {
        const char* what;
        b2Vec2 owner;
        b2Vec2 dust;
    };
    // Dust is expected at the middle of a cell, hence the halves. The block around the owner does
    // not count as ground, so from 5.5 the dust goes down to 2.5. With no ground at all it stops
    // in the bottom row, at 0.5.
    const Case cases[] = {
        {"above a pit, on the bottom row", {6.5f, 8}, {6.5f, 0.5f}},
        {"inside a block, on the next one below", {10.5f, 5.5f}, {10.5f, 2.5f}},
        {"above a ledge, on it", {13.5f, 8}, {13.5f, 3.5f}},
    };
    for (const auto& [what, place, expected] : cases) {
        owner->mainBody->SetTransform(place, b2_pi / 2);
        // The emitters need a frame to follow the body to its new place.
        runFrames(1);
        EXPECT_LT((dust->getEmitter()->getPosition() - toPixels(expected)).length(), 0.01f) << what;
        // Turned a quarter to the left, the body's back points down.
        EXPECT_LT((smoke->getEmitter()->getPosition() - toPixels(place - b2Vec2{0, 1})).length(), 0.01f) << what;
    }
}
}
