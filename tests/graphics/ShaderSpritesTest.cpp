#include "core/GraphicsManager.h"
#include "core/Units.h"
#include "engine/scene/Sprite.h"
#include "graphics/ShaderSprites.h"
#include "tests/support/LevelTest.h"

using namespace engine;

namespace {

using ShaderSpritesTest = LevelTest;

TEST_F(ShaderSpritesTest, AWaterReflectionMirrorsTheSceneAboveItsSurface) {
    // A pool from x 4 to 12 m whose surface is at y 3 m, and a red band above the left half of it, from 3 to 4 m.
    start({.objects = {{"WaterReflection", {8, 2}, {}, {8, 2}, "VisualEffects"}}});
    auto* band = Sprite::create(make<Texture>(Image{1, 1, {Color4{255, 0, 0, 255}}}));
    band->setAnchorPoint({0, 0});
    band->setScale(toPixels(4.0f), toPixels(1.0f));
    band->setPosition(toPixels(b2Vec2{4, 3}));
    GraphicsManager::getInstance()->getTilesNode()->addChild(band);
    runFrames(1);

    struct Case {
        const char* what;
        b2Vec2 place;
        bool red;
    };
    const Case cases[] = {
        {"the band itself", {6, 3.5f}, true},
        {"its mirror image, as far below the surface", {6, 2.5f}, true},
        {"below its image, where the sky above the band is mirrored", {6, 1.5f}, false},
        {"beside its image", {10, 2.5f}, false},
    };
    for (const auto& [what, place, red] : cases) {
        const Color4 colour = pixelAt(screenPoint(place));
        EXPECT_EQ(colour.r > colour.g, red) << what << ": " << int(colour.r) << "," << int(colour.g);
    }
    screenshot("waterReflection");
}

}  // namespace
