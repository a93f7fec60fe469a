#pragma once

#include "core/GameObject.h"
#include "engine/base/Geometry.h"

namespace Components {
class SpriteRenderer;
}

/// A coloured panel in front of a secret place. It fades in and out when it is switched.
class SecretPanel : public GameObject {
public:
    SecretPanel(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    /// Takes the opacity at once, without a fade.
    void setColor(const engine::Color4F& value);
    const engine::Color4F& getColor() const { return color; }
    void fadeOn() { alphaTarget = 1.0f; }
    void fadeOff() { alphaTarget = 0.0f; }

    void update(float dt) override;
    void onGameSerializationFinished(int token) override;
    bool isTurnOn() const override { return alphaTarget == 1.0f; }
    void turnOn(bool on) override { on ? fadeOn() : fadeOff(); }

private:
    void showColor();

    engine::Color4F color;
    float alphaTarget = 1.0f;
    Components::SpriteRenderer* renderer;
};
