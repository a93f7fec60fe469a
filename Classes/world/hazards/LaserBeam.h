#pragma once

#include "core/GameObject.h"
#include "graphics/beams/LaserEffect.h"

class Goal;

/// An emitter whose beam kills the player: steady, switched, or on and off by itself.
class LaserBeam : public GameObject {
public:
    LaserBeam(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void fixedUpdate(float dt) override;
    void setEnable(bool value) override;
    void turnOn(bool on) override;
    bool isTurnOn() const override { return laserActive; }
    void onGameSerializationFinished(int token) override;

private:
    bool isCycling() const { return delay > 0.0f; }
    void runCycle(float dt);
    void hum(float dt);
    void fire();
    void refreshEffect();

    LaserEffect effect;
    const float delay;     // seconds off in each cycle; 0 for a steady beam
    const float duration;  // seconds on
    float timer;
    bool laserActive;
    float soundCooldown = 0.0f;
    Goal* pathGoal;
};
