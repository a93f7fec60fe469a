#pragma once

#include <array>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

/// A backdrop for a menu: a still picture behind two copies of another that scroll left without end.
/// It is centred on its position.
class AnimatedBkg : public engine::Layer {
public:
    /// `number` picks the pair of blurred backgrounds.
    static AnimatedBkg* create(int number, float speed) { return engine::make<AnimatedBkg>(number, speed); }
    AnimatedBkg(int number, float speed);

    void update(float dt) override;

private:
    std::array<engine::Ref<engine::Sprite>, 2> fronts;
    float speed;
};
