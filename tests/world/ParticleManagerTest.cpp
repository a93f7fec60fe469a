/*
 * Drives the particle manager in a running level and checks its effects by particle counts, body
 * states and what reaches the liquids' render texture. Effects are asked for through the manager,
 * frames are run to let them move, and the liquids' picture is then read back. The checks hang on
 * elapsed time, and the runs within a test add up, so changing one shifts the later ones.
 */
#include "core/GraphicsManager.h"
#include "engine/scene/Sprite.h"
#include "graphics/effects/FluidRTT.h"
#include "tests/support/LevelTest.h"
#include "world/ParticleManagerObject.h"

namespace {
class ParticleManagerTest : public LevelTest {
protected:
    ParticleManagerObject& particles() { return *objects().getParticleObject(); }

    FluidRTT& liquids() { return *GraphicsManager::getInstance()->getFluidRenderTexture(); }
    // Reads the picture back and counts texels with any alpha at all, so zero means that not even
    // a faint trace is left.
    int coveredTexels() {
        const engine::Image image = liquids().readPixels();
        return std::ranges::count_if(image.pixels, [](engine::Color4 texel) { return texel.a > 0; });
    }
    /// The screen leaves the liquids' picture unread while this is false.
    bool liquidsShow() { return !liquids().isEmpty(); }
};

TEST_F(ParticleManagerTest, BloodComesInBurstsOfTenStainsTheFloorAndDriesUp) {
    start({.objects = {{"DestructibleBrick", {6.5f, 2.5f}}}});
    // This splash must add nothing: with it the first count below would be 20, not 10. The fourth
    // burst in the loop leaves the count at 30, the limit.
    particles().bloodSplatter({20, 3});
    for (const int expected : {10, 20, 30, 30}) {
        particles().bloodSplatter({6.5f, 3.3f});
        runFrames(1);
        EXPECT_EQ(particles().bloodSystem.getParticleCount(), expected);
    }
    runSeconds(0.5f);
    screenshot("blood-flying");
    EXPECT_GT(coveredTexels(), 0);
    EXPECT_TRUE(liquidsShow());
    runSeconds(2.3f);
    screenshot("blood-lying");
    for (int i = 0; i < 30; ++i) EXPECT_LT(particles().bloodSystem.getPosition(i).y, 1.5f) << "objects stop no blood";

    int stains = 0;
    for (const engine::Node* node : GraphicsManager::getInstance()->getTilesNode()->getChildren()) {
        // Stains are picked out by their order of 10 among the tiles' children. With 32 pixels to
        // a tile, x = 208 leaves a remainder of 16, the middle of a column, and y = 16 is the
        // middle of the lowest row.
        if (node->getLocalZOrder() != 10 || !dynamic_cast<const engine::Sprite*>(node) || !node->isVisible()) continue;
        ++stains;
        EXPECT_EQ(node->getPosition().y, 16.0f);
        EXPECT_EQ(std::fmod(node->getPosition().x, 32.0f), 16.0f);
        EXPECT_EQ(node->getRotation(), 0.0f);
    }
    EXPECT_GT(stains, 10);

    runSeconds(0.3f);
    EXPECT_EQ(particles().bloodSystem.getParticleCount(), 0);
    EXPECT_EQ(coveredTexels(), 0);
    EXPECT_FALSE(liquidsShow());
}

// The level draws a drop of each liquid as it loads, unseen, so that the driver's code for them is ready for play.
TEST_F(ParticleManagerTest, SpecimensOfTheLiquidsAreDrawnWhereTheScreenShowsThemAndWipedAway) {
    start();
    EXPECT_EQ(coveredTexels(), 0);
    EXPECT_FALSE(liquidsShow());
    liquids().showSpecimens(true);
    EXPECT_GT(coveredTexels(), 0);
    EXPECT_TRUE(liquidsShow());
    liquids().showSpecimens(false);
    EXPECT_EQ(coveredTexels(), 0);
    EXPECT_FALSE(liquidsShow());
}

TEST_F(ParticleManagerTest, SplashedWaterStaysAboveTheFloorAndStandsStillWhileFrozen) {
    start();
    for (int i = 0; i < 4; ++i) {
        particles().waterSplash({6, 2});
        runFrames(10);
    }
    screenshot("water-flying");
    const LiquidSystem& water = particles().waterSystem;
    // Index 299 is the last of 300, so the four splashes must have filled the system by now. The
    // position is copied to be compared after the frozen frames.
    const b2Vec2 before = water.getPosition(299);
    objects().setGameFrozen(true);
    runFrames(5);
    EXPECT_EQ(water.getPosition(299), before);

    objects().setGameFrozen(false);
    runSeconds(4);
    screenshot("water-lying");
    ASSERT_EQ(water.getParticleCount(), 300);
    for (int i = 0; i < 300; ++i) EXPECT_GT(water.getPosition(i).y, 1.0f);
}

TEST_F(ParticleManagerTest, TheEleventhCartridgeIsTheFirstAgainAndAllGoAfterThirtySeconds) {
    start();
    // Eleven cartridges go to x = 5 up to 15, and the last takes slot 0, whose body then stands at
    // 5 + 10 = 15.
    for (int i = 0; i <= 10; ++i) particles().createBulletClip({5.0f + static_cast<float>(i), 2});
    EXPECT_EQ(particles().clipBodies[0]->GetPosition().x, 15.0f);
    runSeconds(29.5f);
    for (const b2Body* clip : particles().clipBodies) EXPECT_TRUE(clip->IsEnabled());
    runSeconds(1.0f);
    for (const b2Body* clip : particles().clipBodies) EXPECT_FALSE(clip->IsEnabled());
}
}
