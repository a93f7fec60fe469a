#include "core/GraphicsManager.h"
#include "core/Units.h"
#include "engine/scene/Stage.h"
#include "graphics/lighting/Box2dShadowEngine.h"
#include "graphics/lighting/GodRayEffect.h"
#include "graphics/lighting/LensFlareEffect.h"
#include "graphics/lighting/ShadowPainter.h"
#include "level/MainLayer.h"
#include "player/Character.h"
#include "tests/support/LevelTest.h"
#include "views/LightLensFlareRenderer.h"
#include "world/lights/LightGameObject.h"

using engine::Color4;

namespace {

class LightingTest : public LevelTest {
protected:
    /// A walled hall, seen around (10, 5), with a block that covers x 11 to 12 and y 4 to 5.
    void startHall(const std::string& ambient, const std::string& weather = "") {
        std::vector<std::string> rows(10, std::string(30, weather.empty() ? '.' : ' '));
        rows[5][11] = '#';
        rows[8][3] = 'P';
        rows[9].assign(30, '#');
        start({.rows = rows, .properties = {{"ambientColor", ambient}, {"weather", weather}}});
        MainLayerCamera& camera = *GraphicsManager::getInstance()->getCamera();
        camera.cameraType = MainLayerCamera::locked;
        camera.fixedTargetPosition = {10, 5};
        runFrames(1);
    }

    LightGameObject* addLight(const b2Vec2& place, float size, engine::ValueMap more = {},
                              const char* type = "PointLight") {
        more.insert({{"width", size}, {"castShadows", true}});
        return spawn<LightGameObject>(type, place, more);
    }

    engine::Image lightMap() {
        driver->takePicture();
        return GraphicsManager::getInstance()->getShadowRenderTexture()->readPixels();
    }

    int lightAt(const b2Vec2& place) {
        const engine::Image map = lightMap();
        const engine::Vec2 texel = screenPoint(place) / 4.0f;
        return map.at(static_cast<int>(texel.x), map.height - 1 - static_cast<int>(texel.y)).r;
    }

    int visibility() { return Box2dShadowEngine::getInstance()->testVisivility(player()); }
};

TEST_F(LightingTest, WithoutLightsTheLightMapIsTheAmbientColour) {
    startHall("0.2,0.4,0.6");
    const engine::Image map = lightMap();
    EXPECT_EQ(std::pair(map.width, map.height), std::pair(120, 80));
    // Its alpha, where shadows gather, is clear.
    EXPECT_EQ(map.pixels, std::vector(120 * 80, Color4{51, 102, 153, 0}));
}

TEST_F(LightingTest, ABlockCastsAShadowWithSoftEdges) {
    startHall("0.2,0.2,0.2");
    LightGameObject* light = addLight({10, 4.5f}, 4);
    const int unshaded = lightAt({7.5f, 4.5f});
    EXPECT_GT(unshaded, 100);
    EXPECT_NEAR(lightAt({12.5f, 4.5f}), 51, 1);
    for (const float y : {3.2f, 5.8f}) {
        EXPECT_GT(lightAt({11.8f, y}), 55) << y;
        EXPECT_LT(lightAt({11.8f, y}), lightAt({8.2f, y}) - 15) << y;
    }
    light->castShadows = false;
    EXPECT_NEAR(lightAt({12.5f, 4.5f}), unshaded, 8);
}

TEST_F(LightingTest, ALightIsNotHeldBackByTheShadowsOfAnother) {
    startHall("0.2,0.2,0.2");
    // The shadow of the light at 10 crosses the one at 14, whichever comes first and casts shadows.
    struct Case {
        float shadowingSize;
        bool otherCasts;
        bool otherFirst;
    };
    for (const auto& [shadowingSize, otherCasts, otherFirst] :
         {Case{4, false, false}, Case{4, true, false}, Case{1.5f, false, false}, Case{4, false, true}}) {
        LightGameObject* other = otherFirst ? addLight({14, 4.5f}, 2, {{"castShadows", otherCasts}}) : nullptr;
        LightGameObject* shadowing = addLight({10, 4.5f}, shadowingSize);
        if (!other) other = addLight({14, 4.5f}, 2, {{"castShadows", otherCasts}});
        const int underBoth = lightAt({13, 4.5f});
        objects().removeGameObject(shadowing);
        const int alone = lightAt({13, 4.5f});
        EXPECT_GT(alone, 80);
        EXPECT_NEAR(underBoth, alone, 1) << shadowingSize << (otherCasts ? " casting" : "")
                                         << (otherFirst ? " first" : "");
        objects().removeGameObject(other);
    }
}

TEST_F(LightingTest, ThePlayerIsSeenByNearUnblockedLights) {
    startHall("0.1,0.1,0.1");
    movePlayer({14, 4.5f});
    const std::tuple<b2Vec2, int> cases[] = {{{17, 4.5f}, 2}, {{20, 4.5f}, 1}, {{23, 4.5f}, 0}, {{10.8f, 4.5f}, 0}};
    for (const auto& [place, expected] : cases) {
        LightGameObject* light = addLight(place, 8);
        EXPECT_EQ(visibility(), expected) << place.x;
        objects().removeGameObject(light);
    }

    LightGameObject* spot = addLight({17, 4.5f}, 8, {{"angle", 0}}, "SpotLight");
    EXPECT_EQ(visibility(), 0);
    for (const float leftward : {b2_pi - 0.1f, 0.1f - b2_pi}) {
        spot->setLocalAngle(leftward);
        EXPECT_EQ(visibility(), 2);
    }
    objects().removeGameObject(spot);
    Box2dShadowEngine::getInstance()->ambientColor = {0.34f, 0.34f, 0.34f};
    EXPECT_EQ(visibility(), 2);
}

TEST_F(LightingTest, EachTypeOfLightSwitchesOffAndOnInItsOwnTime) {
    startHall("0.2,0.2,0.2");
    const std::pair<const char*, int> framesToDark[] = {
        {"LightTypeNormal", 60}, {"LightTypeFlashing", 1}, {"LightTypePulse", 60}};
    for (const auto& [type, frames] : framesToDark) {
        LightGameObject* light = addLight({10, 5}, 3, {{"lightType", type}, {"frequency", 0}});
        light->sendMessage(MESSAGE_TOGGLE);
        runFrames(std::max(frames - 2, 0));
        EXPECT_TRUE(light->lightActive) << type;
        runFrames(3);
        EXPECT_FALSE(light->lightActive) << type;
        light->sendMessage(MESSAGE_TOGGLE);
        runFrames(62);
        EXPECT_TRUE(light->lightActive && light->updateLight && light->brightness >= 0.5f) << type;
    }

    const engine::Weak<GameObject> flash = addLight({10, 5}, 3, {{"lightType", "LightTypeExplosion"}});
    runFrames(58);
    EXPECT_NE(flash, nullptr);
    runFrames(5);
    EXPECT_EQ(flash, nullptr);
}

TEST_F(LightingTest, ALargeLightHasAFlareThroughTheMiddleOfTheScreen) {
    startHall("0.2,0.2,0.2");
    const engine::Node& tiles = *GraphicsManager::getInstance()->getTilesNode();
    LightGameObject* light = addLight(toMetres(tiles.convertToNodeSpace({340, 160})), 4.99f);
    EXPECT_EQ(light->getComponent<Components::LightLensFlareRenderer>(), nullptr);
    light->resize(5);
    driver->takePicture();

    const auto& glints = light->getComponent<Components::LightLensFlareRenderer>()->getEffect()->getChildren();
    const float expected[] = {100, 140, 40, -20, -60};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(glints[i]->getPosition().x, expected[i], 0.01f);
    EXPECT_EQ(glints[0]->getOpacity(), 118);
    EXPECT_NEAR(glints[0]->getScale(), 0.327f, 0.001f);
}

TEST_F(LightingTest, GodRaysLeaveAShaftOfShadowBehindABlock) {
    startHall("0.8,0.8,0.8", "godRays snow");
    mainLayer()->setBkg("bkg0Back.png", "");
    driver->takePicture();
    const engine::Image rays = GraphicsManager::getInstance()->getGodRaysEffect()->getResult()->readPixels();
    ASSERT_EQ(std::pair(rays.width, rays.height), std::pair(60, 40));
    const auto raysAt = [&](const b2Vec2& place) {
        const engine::Vec2 texel = screenPoint(place) / 8.0f;
        return rays.at(static_cast<int>(texel.x), rays.height - 1 - static_cast<int>(texel.y)).r;
    };
    EXPECT_LT(raysAt({12, 3.5f}), raysAt({8, 3.5f}) - 10);

    auto* singlePass = GodRayRTT::create(engine::stage().getWindowSize(), engine::PixelFormat::RGBA8888,
                                         GraphicsManager::getInstance()->getMainRenderTexture());
    singlePass->setPosition(engine::stage().getVisibleCenter());
    engine::stage().getRunningScene()->addChild(singlePass, 1);
    EXPECT_LT(pixelAt(screenPoint({12.5f, 4.2f})).r, pixelAt(screenPoint({7.5f, 4.2f})).r - 10);
}

TEST(ShadowPolygonTest, GetsAPointForEachTenDegrees) {
    std::array<b2Vec2, k_maxShadowVertices> vertices;
    for (const auto& [degrees, count] : {std::pair{9.0f, 4}, {25.0f, 6}, {45.0f, 8}, {170.0f, 8}}) {
        // Across the negative x axis, where angles wrap.
        const b2Vec2 a = rotate2DVector({-1, 0}, engine::toRadians(degrees / 2));
        EXPECT_EQ(computeShadowPolygon(b2Vec2_zero, a, {a.x, -a.y}, 10, vertices), count);
        EXPECT_LT(vertices[2].x, 0.0f);
    }
}

}
