/*
 * Passes a changed effect mask to the weather node and hands gusts to the running instance.
 */
#include "graphics/weather/WeatherSystem.h"

void WeatherSystem::setEffect(int mask) {
    if (mask == effect) return;
    effect = mask;
    weatherNode->setEffect(mask);
    // Hidden effects stop setting the wind, so their last gust would otherwise remain.
    if (mask == WEATHER_NONE) wind = {};
}

void WeatherSystem::blow(engine::Vec2 value) {
    if (WeatherSystem* weather = findInstance()) weather->setWind(value);
}
