/*
 * Makes point lights from code. The three public functions share createPointLight, which asks the
 * object manager for a light and applies the look; the flash and the flicker then add their own
 * settings. Null is passed on when no light was made, so callers have to test the result.
 */
#include "core/Lights.h"

#include "core/GameObjectManager.h"
#include "world/lights/LightGameObject.h"

namespace {

constexpr float k_fullBrightness = 1.0f;
constexpr float k_dimmestFlicker = 0.3f;

LightGameObject* createPointLight(const b2Vec2& position, const LightLook& look, LightGameObjectType type) {
    auto* light = GameObjectManager::getInstance()->createObject<LightGameObject>("PointLight", position);
    if (!light) return nullptr;
    light->resize(look.size);
    light->setType(type, false);
    light->setColor(look.red, look.green, look.blue, k_fullBrightness);
    light->castShadows = look.castShadows;
    return light;
}

}

LightGameObject* createLightFlash(const b2Vec2& position, const LightLook& look, float seconds) {
    LightGameObject* light = createPointLight(position, look, LightTypeExplosion);
    if (light) light->flashDuration = seconds;
    return light;
}

LightGameObject* createFlickeringLight(const LightLook& look, const b2Vec2& position) {
    LightGameObject* light = createPointLight(position, look, LightTypeFlashing);
    if (!light) return nullptr;
    // The light varies between these two bounds, 0.3 and 1, so it never goes fully dark.
    light->minBrightness = k_dimmestFlicker;
    light->maxBrightness = k_fullBrightness;
    return light;
}

LightGameObject* createSteadyLight(const LightLook& look) {
    return createPointLight(b2Vec2_zero, look, LightTypeNormal);
}
