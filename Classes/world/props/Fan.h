#pragma once

#include "core/GameObject.h"

/// Blows everything in its area upwards, light and heavy alike.
class Fan : public GameObject {
public:
    Fan(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void fixedUpdate(float dt) override;

private:
    Sensor* sensor = nullptr;
};
