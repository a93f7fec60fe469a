#include "core/GraphicsManager.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/tilemap/TileMap.h"
#include "graphics/AutoRemovableMotionStreak.h"
#include "graphics/Box2DSprite.h"
#include "graphics/DebugPhysicsLayer.h"
#include "graphics/GLESRenderer.h"
#include "graphics/PolygonSprite.h"
#include "graphics/RenderCommandNodes.h"
#include "level/LevelGrid.h"
#include "physics/BodyBuilder.h"
#include "tests/support/LevelTest.h"

using namespace engine;

namespace {

constexpr Color4 k_opaqueRed{255, 0, 0, 255};

struct DirectDrawing : RenderCommandNode {
    explicit DirectDrawing(std::function<void(const Mat4&)> function) : drawing(std::move(function)) {}
    void onDraw(const Mat4& transform) override { drawing(transform); }
    std::function<void(const Mat4&)> drawing;
};

using ShapeDrawingTest = LevelTest;

TEST_F(ShapeDrawingTest, AFullBatchIsDrawnAndStartedAgain) {
    GLESRenderer shapes;
    show(make<DirectDrawing>([&shapes](const Mat4& transform) {
        const b2Color4f red{1, 0, 0, 1};
        gl::setBlend(k_blendOff);
        shapes.prepareToRender(transform, nullptr, false);
        for (const float x : {2.0f, 5.0f}) shapes.DrawSolidCircleEfficient({x, 5}, 1, red, red, 1000);
        shapes.DrawSolidSemicircleEfficient({8, 5}, 1, red, red, 8, 1.5f * b2_pi, 0.5f * b2_pi);
        const std::vector<b2Vec2> tooMany(200, b2Vec2_zero);
        shapes.DrawSolidPolygonEfficient(tooMany.data(), 200, std::vector(200, red).data());
        shapes.flush();
    }));
    for (const float x : {2.0f, 5.0f, 8.5f}) EXPECT_EQ(pixelAt({x * 32, 165}), k_opaqueRed) << x;
    EXPECT_NE(pixelAt({7.5f * 32, 165}), k_opaqueRed);
    EXPECT_EQ(renderer().getDrawCalls(), 3);
}

TEST_F(ShapeDrawingTest, CommandNodesActOnWhatFollows) {
    auto* target = RenderTexture::create({8, 8});
    target->setAutoDraw(true);
    target->setClearColor(Color4F{0, 0, 1, 1});
    const std::vector<Node*> steps{DepthTestingNode::create(true, GL_LESS), DepthTestingNode::create(false, GL_LESS),
                                   ColorMaskNode::create(true, false, false, true),
                                   ColorLayer::create({255, 255, 0, 255}), ClearAlphaNode::create(0)};
    for (Node* step : steps) target->addChild(step);
    show(target);
    driver->takePicture();
    EXPECT_EQ(target->readPixels().at(4, 4), (Color4{255, 0, 255, 0}));
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
}

TEST_F(ShapeDrawingTest, BodySpritesFillTheirPolygons) {
    b2World world(b2Vec2_zero);
    const b2Body* body = BodyBuilder(b2_staticBody)
                             .fixture(FixtureBuilder::circle(1, {8, 2}))
                             .fixture(FixtureBuilder::box(1, 1, {5, 2}))
                             .fixture(FixtureBuilder::box(1, 1, {2, 2}))
                             .build(&world);
    Texture* red = make<Texture>(Image{1, 1, {k_opaqueRed}});
    show(Box2DSprite::create(body, Box2DSprite::create(body, red, 1), 1));
    EXPECT_EQ(pixelAt({160, 64}), k_opaqueRed);
    EXPECT_EQ(renderer().getDrawCalls(), 2);

    show(PolygonSprite::create(body, 0.1f, make<Texture>(Image{1, 1, {k_opaqueRed}})));
    EXPECT_EQ(pixelAt({64, 64}), k_opaqueRed);
    EXPECT_NE(pixelAt({160, 64}), k_opaqueRed);
}

TEST_F(ShapeDrawingTest, AStreakRemovesItselfOnlyOnceItHasFaded) {
    auto* holder = Node::create();
    auto* streak = AutoRemovableMotionStreak::create(0.5f, 1, 4, k_white, textures::blank());
    holder->addChild(streak);
    show(holder);
    for (const float x : {0.0f, 20.0f, 40.0f}) {
        streak->setPosition({x, 0});
        runFrames(1);
    }
    streak->removeWhenFinish();
    runSeconds(0.3f);
    EXPECT_EQ(holder->getChildren().size(), 1u);
    runSeconds(0.3f);
    EXPECT_TRUE(holder->getChildren().empty());
}

TEST_F(ShapeDrawingTest, TheDebugLayerAndTheCulledLayerDrawOverTheLevel) {
    start({.properties = {{"bkgColor", "0,0,0"}}});
    GraphicsManager* graphics = GraphicsManager::getInstance();
    const Color4 ground = pixelAt(screenPoint({6.5f, 0.5f}));
    const TileMap* map = TileMap::create("test.tmx");
    Layer* culled = LevelCullNode::createLayerFromTMXLayer(map->getLayer("Tiles"), map);
    culled->setPosition({0, 96});
    graphics->getTilesNode()->addChild(culled);
    runFrames(1);
    EXPECT_EQ(pixelAt(screenPoint({6.5f, 3.5f})), ground);
    EXPECT_FALSE(culled->getChildren().back()->isVisible());

    graphics->getTilesNode()->addChild(DebugPhysicsLayer::create(objects().world, graphics->getDebugRenderer()), 9);
    EXPECT_GT(pixelAt(screenPoint({6.5f, 7.5f})).g, 20);
    screenshot("debugLayer");
}

}
