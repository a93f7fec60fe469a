#pragma once

#include <map>

#include "engine/scene/Layer.h"

/// The layer that holds one of each weather effect, and shows those that a mask selects.
class WeatherSystemNode : public engine::Layer {
public:
    static WeatherSystemNode* create() { return engine::make<WeatherSystemNode>(); }
    WeatherSystemNode();

    void setEffect(int mask);
    /// The node of one WeatherSystem::WEATHER_EFFECTS value.
    engine::Node* getEffectNode(int effect) const { return effects.at(effect); }

private:
    void addEffect(int effect, engine::Node* node, engine::Vec2 position);
    void addGodRays();

    std::map<int, engine::Ref<engine::Node>> effects;
};
