/*
 * Tries effect nodes and actions one at a time, partly by calling update directly and reading
 * quads or positions, partly by drawing them and sampling pixels. Effects that go by the number of
 * updates get update(0) in a loop, while those that follow the clock are run for seconds or
 * frames. The fixture adds the game's atlas before each test, so that sprites can be made from its
 * frames.
 */
#include <set>

#include "core/GraphicsManager.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Clock.h"
#include "engine/scene/GridNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Stage.h"
#include "graphics/effects/BarrelEffect.h"
#include "graphics/effects/BkgLayer.h"
#include "graphics/effects/CRTEffect.h"
#include "graphics/effects/DOFNode.h"
#include "graphics/effects/FireFly.h"
#include "graphics/effects/GameOverEffect.h"
#include "graphics/effects/HandDrawnRTT.h"
#include "graphics/effects/PixelShatter.h"
#include "graphics/effects/ShakeAction.h"
#include "tests/support/GameTest.h"

using namespace engine;

namespace {
class EffectNodesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        frames::addAtlas("gameObjects/gameAtlas.plist");
    }
};

TEST_F(EffectNodesTest, AShatterStartsAsItsSpriteAndNeverOutgrowsItsLimit) {
    Sprite* sprite = Sprite::createWithFrame("tankBody.png");
    Ref<PixelShatter> shatter = PixelShatter::create(sprite, 8, 8, 0.5f, 0.05f, true);
    ASSERT_EQ(shatter->getQuadCount(), 64);
    // Quads are placed around the sprite's centre, the first at its low corner. The last one's
    // texture corner must meet the sprite's own, so that the grid spans the whole picture.
    EXPECT_EQ(shatter->getQuad(0)[0].position, -sprite->getContentSize().center());
    EXPECT_NEAR(shatter->getQuad(63)[3].texCoord.y, sprite->getQuad()[3].texCoord.y, 1e-6f);
    for (int i = 0; i < 400; ++i) shatter->subShatter();
    // The count fits splits that turn one quad into four: 64 + 3 * 319 = 1021. One more would make
    // 1024, over the 1023 to which the 40 by 40 grid is cut.
    EXPECT_EQ(shatter->getQuadCount(), 1021);
    EXPECT_EQ(PixelShatter::create(sprite, 40, 40, 0, 0, false)->getQuadCount(), 1023);

    PixelShatter* empty = PixelShatter::create(sprite, 0, 8, 0, 0, false);
    // There is no quad to split here, and the call must cope with that.
    empty->subShatter();
    EXPECT_EQ(empty->getQuadCount(), 0);
}

TEST_F(EffectNodesTest, ShatterGravityCountsFramesNotSeconds) {
    PixelShatter* shatter = PixelShatter::create(Sprite::createWithFrame("white.png"), 1, 1, 0, 0, false);
    shatter->gravity = {0, -1};
    const float start = shatter->getQuad(0)[0].position.y;
    // The numbers fit gravity being added once an update, after the move. The first update starts
    // at rest, so its 9 seconds move nothing, and it ends at speed 1; the second lasts two frames
    // and moves 2.
    shatter->update(9.0f);
    shatter->update(2.0f / 60.0f);
    EXPECT_NEAR(shatter->getQuad(0)[0].position.y, start - 2.0f, 1e-4f);
}

TEST_F(EffectNodesTest, AShakeLeavesItsNodeWhereOthersMovedItEvenWhenRepeated) {
    Ref<Node> node = Node::create();
    node->runAction(act::repeat(ShakeAction::create(0.2f, 5.0f)->clone(), 3));
    show(node);
    runFrames(3);
    EXPECT_NE(node->getPosition(), Vec2{});
    node->setPosition(node->getPosition() + Vec2{30, 0});
    runSeconds(1.0f);
    // The 30 added during the shake must survive. Going back to a remembered start would lose it,
    // and a round that left part of its own shift behind would show here too.
    EXPECT_LT((node->getPosition() - Vec2{30, 0}).length(), 1e-3f);
}

TEST_F(EffectNodesTest, TheIrisClosesOnItsPointInSixtyUpdates) {
    Node* paper = ColorLayer::create({});
    Ref<GameOverEffect> iris = GameOverEffect::create();
    paper->addChild(iris);
    show(paper);
    EXPECT_EQ(pixelAt({400, 50}).g, 255);

    iris->open({100, 200}, 480);
    // Steps of zero seconds show that the closing goes by calls. After 59 a small hole is left:
    // its centre is still lit, but 20 above it is dark.
    for (int i = 0; i < 59; ++i) iris->update(0);
    EXPECT_NEAR(iris->getMaskScale(), 0.0485f, 1e-4f);
    EXPECT_EQ(pixelAt({100, 200}).g, 255);
    EXPECT_EQ(pixelAt({100, 220}).g, 0);
    iris->update(0);
    EXPECT_EQ(pixelAt({100, 200}).g, 0);
}

TEST_F(EffectNodesTest, ASketchShowsItsChildrenInStrokesThatChange) {
    Ref<HandDrawnRTT> sketch = HandDrawnRTT::create({480, 320});
    sketch->setPosition({240, 160});
    sketch->addChild(ColorLayer::create({0, 0, 0, 255}, {100, 100}));
    show(sketch);
    // The children's origin falls on the sketch's position, so the black square covers x 240 to
    // 340 and y 160 to 260. This point lies 50 below it.
    EXPECT_EQ(pixelAt({290, 110}).r, 255);
    std::set<int> shades;
    for (int i = 0; i < 5; ++i) {
        shades.insert(pixelAt({290, 210}).r);
        runSeconds(0.12f);
    }
    // The set is sorted, so its last shade is the lightest: all must be dark, yet not all the
    // same.
    EXPECT_LT(*shades.rbegin(), 140);
    EXPECT_GT(shades.size(), 1u);
}

TEST_F(EffectNodesTest, BackgroundsBlurWithTheZoomAtAnyDepth) {
    Ref<Node> level = Node::create();
    Ref<BkgLayer> layer = BkgLayer::create(level);
    Node* impostor = Node::create();
    Ref<DOFNode> picture = DOFNode::create("gameOverMask.png", "ledMask.png", true);
    picture->setPosition({240, 160});
    // The picture hangs below the tagged child, not directly in the layer, and must be reached all
    // the same.
    layer->addChild(impostor, 0, DOFNode::k_tag);
    impostor->addChild(picture);
    show(layer);

    GraphicsManager::getInstance()->setLevelZoom(2.0f);
    int lastShade = 256;
    // A line through the first two pairs would give a blur of 1.33 at scale 3, so the last pair
    // pins the ceiling of 1.
    for (const auto& [scale, blur] : {std::pair{1.0f, 0.0f}, {1.75f, 0.5f}, {3.0f, 1.0f}}) {
        level->setScale(scale);
        runFrames(1);
        EXPECT_FLOAT_EQ(picture->getMaterial()->get("u_opacity")[0], blur);
        // exchange returns the shade of the step before and stores the new one, so each step must
        // be darker than the last. Starting at 256 lets the first one pass.
        EXPECT_LT(pixelAt({400, 160}).r, std::exchange(lastShade, pixelAt({400, 160}).r));
    }
    GraphicsManager::getInstance()->setLevelZoom(0.0f);
    // A ratio of scale to zoom would be 0 / 0 here, yet the blur must come out as 1.
    level->setScale(0.0f);
    runFrames(1);
    EXPECT_EQ(picture->getMaterial()->get("u_opacity")[0], 1.0f);
}

TEST_F(EffectNodesTest, AFireflyWandersWithinItsRange) {
    FireFly* fly = FireFly::create({200, 100}, 20, 20);
    float farthest = 0.0f;
    for (int i = 0; i < 5000; ++i) {
        fly->update(0);
        farthest = std::max(farthest, (fly->getPosition() - Vec2{200, 100}).length());
    }
    EXPECT_GT(farthest, 10.0f);
    EXPECT_LT(farthest, 80.0f);
}

TEST_F(EffectNodesTest, TheBarrelBulgesFromTheMiddleOfTheScreen) {
    auto* grid = GridNode::create();
    grid->runAction(BarrelEffect::create(0.0f, {32, 24}, stage().getVisibleCenter(), {}));
    show(grid);
    runFrames(1);
    EXPECT_EQ(grid->vertex(16, 12).z, 0.0f);
    const float cornerSink = -grid->vertex(0, 0).z;
    EXPECT_GT(cornerSink, 10.0f);
    for (const auto& [column, row] : {std::pair{32, 0}, {0, 24}, {32, 24}}) {
        // Equal depth at all four corners shows that the bulge is centred.
        EXPECT_FLOAT_EQ(-grid->vertex(column, row).z, cornerSink) << column << "," << row;
    }
}

TEST_F(EffectNodesTest, TheMonitorDarkensItsCornersDrawsScanLinesAndRollsItsBarDownOnceInEachCycle) {
    // The bar takes 0.75 s from above the top edge to below the bottom one, then waits 0.5 s there.
    constexpr float k_cycle = 1.25f;
    const Vec2 upper{240, 250};
    const Vec2 lower{240, 70};
    auto* scene = ColorLayer::create({100, 100, 100, 255});
    scene->addChild(CRTEffect::create());
    show(scene);
    float now = engine::clock::k_frameSeconds;
    // Takes a time counted from the start and runs only what is left until then, so the times must
    // rise from call to call.
    const auto runTo = [&](float time) {
        runSeconds(time - now);
        now = time;
    };
    // At 1 s the bar is in its wait, from 0.75 to 1.25 s, so both points are read without it.
    runTo(1.0f);
    const Color4 upperAlone = pixelAt(upper);
    const Color4 lowerAlone = pixelAt(lower);
    int darkest = 255;
    int brightest = 0;
    for (float y = 150; y < 160; ++y) {
        darkest = std::min<int>(darkest, pixelAt({240, y}).g);
        brightest = std::max<int>(brightest, pixelAt({240, y}).g);
    }
    EXPECT_GT(darkest, 80) << "mid grey leaves the scene about as it is";
    EXPECT_LT(brightest, 130);
    EXPECT_GT(brightest - darkest, 8) << "scan lines";
    EXPECT_LT(pixelAt({2, 2}).g, 20);
    EXPECT_LT(pixelAt({477, 317}).g, 20);

    // The bar brightens and blues what it passes.
    const auto barAt = [&](Vec2 point, Color4 alone) { return pixelAt(point).b > alone.b + 4; };
    for (int cycle = 1; cycle <= 2; ++cycle) {
        // 0.2 of 0.75 s takes the bar about a quarter of the way down, near the upper point; 0.55
        // takes it about three quarters, near the lower one.
        runTo(cycle * k_cycle + 0.2f);
        EXPECT_TRUE(barAt(upper, upperAlone)) << cycle;
        EXPECT_FALSE(barAt(lower, lowerAlone)) << cycle;
        runTo(cycle * k_cycle + 0.55f);
        EXPECT_FALSE(barAt(upper, upperAlone)) << cycle;
        EXPECT_TRUE(barAt(lower, lowerAlone)) << cycle;
    }
}
}
