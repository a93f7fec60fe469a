/*
 * Checks the shape of lightning bolts as plain data, then the glow and lifetime of the drawn bolt
 * and the reach of the laser. A BoltTree gets its ends first, then genSeges builds the segments
 * and doJitter disturbs them, while expectMainLine walks the result looking for gaps.
 */
#include <limits>

#include "graphics/beams/LightningBoltNode.h"
#include "graphics/beams/ShaderLaser.h"
#include "tests/support/GameTest.h"

using namespace engine;

namespace {
/// The main line must run unbroken from one point to the other.
void expectMainLine(const BoltTree& tree, Vec2 from, Vec2 to) {
    int count = 0;
    for (const BoltSegment& segment : tree.getSegments()) {
        // Side branches share the list with the main line and would break the chain of ends.
        if (segment.branchLevel > 0) continue;
        EXPECT_LT((segment.start - from).length(), 0.5f);
        from = segment.end;
        ++count;
    }
    EXPECT_LT((to - from).length(), 0.5f);
    EXPECT_EQ(count, 1 << tree.getNGeneration());
}

TEST(BoltTreeTest, TheMainLineStaysWholeAtAnyLengthAndThroughJitter) {
    // The counts fit halving until a piece is at most 30 long: 100 / 4 = 25 and 800 / 32 = 25. A
    // length of 1e6 would take 16 halvings, so its 8 is a ceiling.
    for (const auto& [length, generations] : {std::pair{20.0f, 0}, {100.0f, 2}, {800.0f, 5}, {1e6f, 8}}) {
        BoltTree tree(30.0f);
        tree.setStartAndEnd({}, {length, 0});
        tree.genSeges();
        EXPECT_EQ(tree.getNGeneration(), generations);
        for (int i = 0; i < 20; ++i) {
            EXPECT_LE(std::ssize(tree.getSegments()), BoltTree::k_maxSegments);
            expectMainLine(tree, {}, {length, 0});
            tree.doJitter();
        }
    }
}

TEST(BoltTreeTest, MovesWithItsEndsAndVanishesWithoutALength) {
    BoltTree tree(3.0f);
    tree.setStartAndEnd({}, {100, 0});
    tree.genSeges();
    // Without another genSeges, the segments built for the old ends must follow to the new ones.
    tree.setStartAndEnd({10, 10}, {10, 100});
    expectMainLine(tree, {10, 10}, {10, 100});
    for (const float x : {0.0f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        tree.setStartAndEnd({}, {x, 0});
        tree.genSeges();
        EXPECT_TRUE(tree.getSegments().empty());
    }
}

using BeamsTest = GameTest;

TEST_F(BeamsTest, ABoltGlowsAndIsGoneAfterOneAndAHalfFlashesUnlessItLoops) {
    for (const bool loop : {false, true}) {
        // The Ref keeps the bolt alive after it leaves its parent, so that it can still be asked.
        Ref<LightningBoltNode> lightning = LightningBoltNode::create(loop, 2.0f, 0.7f, 3.0f);
        lightning->init({100, 300}, {120, 20});
        lightning->runFlashAction();
        show(lightning);
        EXPECT_GT(pixelAt(lightning->getLBSprite1()->getTree().getSegments()[0].getMidPoint()).b, 200);
        runSeconds(0.95f);
        EXPECT_TRUE(lightning->getParent());
        // One and a half times 0.7 s is 1.05 s, between the checks at 0.95 and 1.10.
        runSeconds(0.15f);
        EXPECT_EQ(lightning->getParent() != nullptr, loop);
    }
}

TEST_F(BeamsTest, TheShaderLaserLightsBothSidesOfItsLineAndNothingBeyondItsEnds) {
    Ref<ShaderLaser> laser = ShaderLaser::create();
    laser->setStart({200, 100});
    laser->setEnd({200, 200});
    // Straight up is 270 degrees when angles are counted clockwise from the x axis.
    EXPECT_FLOAT_EQ(laser->getChildren()[0]->getRotation(), 270.0f);
    show(laser);
    EXPECT_GT(pixelAt({197, 150}).b, 200);
    EXPECT_GT(pixelAt({203, 150}).b, 200);
    EXPECT_EQ(pixelAt({200, 210}).b, 0);

    laser->setEnd({200, 100});
    EXPECT_EQ(pixelAt({200, 150}).b, 0);
}
}
