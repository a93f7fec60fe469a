/*
 * Copies the owner's life to a status bar in each update and colours it by two limits: green above
 * 60 percent, orange above 30, red from there down.
 */
#include "views/overlays/LifeRenderer.h"

#include "core/GameObject.h"

namespace {
constexpr int k_z = 10;
constexpr float k_woundedPercent = 60.0f;
constexpr float k_criticalPercent = 30.0f;
constexpr engine::Color3 k_healthyColor{0, 255, 0};
constexpr engine::Color3 k_woundedColor{255, 160, 32};
}

namespace Components {

LifeRenderer::LifeRenderer(GameObject* owner, engine::Node* parent, const b2Vec2& position)
    : RenderComponent(owner), gauge(parent, {position.x, position.y}, k_z) {
    gauge.bar->setColor(k_healthyColor);
}

void LifeRenderer::update(float) {
    const float percent = owner->getLifePercent();
    gauge.bar->setPercent(percent);
    if (percent > k_criticalPercent) {
        gauge.bar->setColor(percent > k_woundedPercent ? k_healthyColor : k_woundedColor);
    } else {
        gauge.bar->setColor(engine::k_red);
        // The bar blinks only below 25 percent, so from 25 to 30 it is red but steady.
        gauge.showOrBlink(owner->time);
    }
}

}
