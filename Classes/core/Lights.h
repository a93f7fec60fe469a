#pragma once

#include <box2d/b2_math.h>

class LightGameObject;

/// The look of a point light made by code. The defaults are a muzzle flash's.
struct LightLook {
    float size = 2.0f;  ///< reach in metres; from 5 up the light has a lens flare
    float red = 1.0f;
    float green = 0.5f;
    float blue = 0.25f;
    bool castShadows = false;
};

/// A flash that removes itself after that many seconds. Lights have no body, so contact handlers may make them.
LightGameObject* createLightFlash(const b2Vec2& position, const LightLook& look = {}, float seconds = 0.6f);

/// A light that flickers between 0.3 and full brightness, for its maker to attach to something.
LightGameObject* createFlickeringLight(const LightLook& look, const b2Vec2& position = b2Vec2_zero);

/// A light that neither flickers nor ends, for its maker to attach to something.
LightGameObject* createSteadyLight(const LightLook& look);
