#pragma once

#include "core/Singleton.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "graphics/weather/WeatherSystemNode.h"

/// The level's weather: which effects show, and the wind that they blow.
class WeatherSystem : public Singleton<WeatherSystem> {
public:
    /// Bits to combine, but for the god rays: they show alone.
    enum WEATHER_EFFECTS : int {
        WEATHER_NONE = 0,
        WEATHER_FOG = 1,
        WEATHER_WIND = 2,
        WEATHER_STORM = 4,
        WEATHER_CLOUDS = 8,
        WEATHER_SNOW = 16,
        WEATHER_GOD_RAYS = -1,
    };

    /// The game scene must have registered its layer, its sprite and its render textures by now.
    WeatherSystem() : weatherNode(WeatherSystemNode::create()) {}

    int getEffect() const { return effect; }
    /// No weather also stills the wind.
    void setEffect(int mask);
    int getDefaultEffect() const { return defaultEffect; }
    void setDefaultEffect(int mask) { defaultEffect = mask; }
    engine::Vec2 getWind() const { return wind; }
    void setWind(engine::Vec2 value) { wind = value; }
    WeatherSystemNode* getWeatherNode() const { return weatherNode; }

    /// Sets the wind of the running level, if there is one.
    static void blow(engine::Vec2 value);

private:
    int effect = WEATHER_NONE;
    int defaultEffect = WEATHER_NONE;
    engine::Vec2 wind;
    engine::Ref<WeatherSystemNode> weatherNode;
};
