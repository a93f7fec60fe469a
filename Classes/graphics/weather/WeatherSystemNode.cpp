/*
 * Creates all weather effects up front and afterwards just shows or hides them. A map from effect
 * bit to node lets setEffect turn a mask into visibility in one loop. The god rays are in the map
 * too, but live in the game layer instead of under this node.
 */
#include "graphics/weather/WeatherSystemNode.h"

#include "core/GraphicsManager.h"
#include "engine/scene/Stage.h"
#include "graphics/lighting/GodRayEffect.h"
#include "graphics/weather/CloudsNode.h"
#include "graphics/weather/DustParticlesEffect.h"
#include "graphics/weather/FallingLeafsLayer.h"
#include "graphics/weather/SnowEffect.h"
#include "graphics/weather/StormEffect.h"
#include "graphics/weather/WeatherSystem.h"
#include "level/MainLayer.h"

using namespace engine;

namespace {
constexpr int k_godRaysZ = 8;
constexpr Vec2 k_sunOnScreen{0.5f, 0.75f};
constexpr float k_sunFlareScale = 1.0f;
}

WeatherSystemNode::WeatherSystemNode() {
    const Vec2 center = stage().getVisibleCenter();
    // Clouds and snow measure from the centre of the screen, the other three from its corner,
    // hence the different positions.
    addEffect(WeatherSystem::WEATHER_CLOUDS, CloudsNode::create(), center);
    addEffect(WeatherSystem::WEATHER_WIND, FallingLeafsLayer::create(), {});
    addEffect(WeatherSystem::WEATHER_FOG, DustParticlesEffect::create(), {});
    addEffect(WeatherSystem::WEATHER_SNOW, SnowEffect::create(), center);
    addEffect(WeatherSystem::WEATHER_STORM, StormEffect::create(), {});
    addGodRays();
    // Comes last, so that it hides all the effects registered above.
    setEffect(WeatherSystem::WEATHER_NONE);
}

void WeatherSystemNode::addEffect(int effect, Node* node, Vec2 position) {
    node->setPosition(position);
    addChild(node);
    effects[effect] = node;
}

void WeatherSystemNode::addGodRays() {
    GraphicsManager* graphics = GraphicsManager::getInstance();
    // Without a game layer the rays get no entry in the map, and asking for them merely hides the
    // rest.
    if (!graphics->getMainLayer()) return;
    GodRayEffect* rays = GodRayEffect::create(stage().getWindowSize(), PixelFormat::RGBA8888,
                                              graphics->getMainRenderTexture(), k_sunOnScreen, k_sunFlareScale);
    rays->setPosition(stage().getVisibleCenter());
    graphics->getMainLayer()->addChild(rays, k_godRaysZ);
    graphics->setGodRaysEffect(rays);
    effects[WeatherSystem::WEATHER_GOD_RAYS] = rays;
}

void WeatherSystemNode::setEffect(int mask) {
    const bool godRays = mask == WeatherSystem::WEATHER_GOD_RAYS;
    if (MainLayer* game = GraphicsManager::getInstance()->getMainLayer()) game->activeGodRays(godRays);
    for (const auto& [effect, node] : effects) {
        // The rays' value of -1 has all bits set and would match each effect, so it is compared
        // whole before the bits are tested. A mask of 5 shows fog (1) and storm (4), and 5 & 8 = 0
        // hides the clouds.
        node->setVisible(effect == WeatherSystem::WEATHER_GOD_RAYS ? godRays : !godRays && (mask & effect));
    }
}
