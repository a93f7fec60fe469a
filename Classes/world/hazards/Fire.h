#pragma once

#include "core/GameObject.h"

class LightGameObject;

namespace Components {
class FireRenderer;
}

/// A burning patch that kills whatever flammable thing rests in it.
class Fire : public GameObject {
public:
    Fire(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void update(float dt) override;

    /// Lights a pooled fire again.
    void reset();
    /// 0 to 1.
    void setIntensity(float value);
    float getIntensity() const { return intensity; }
    /// Lays it along the surface that has this normal.
    void setCollisionNormal(const b2Vec2& normal);

    float lifetime = 0.0f;  ///< seconds over which it dies down; 0 burns for ever

private:
    void placeSensor(const b2Vec2& centre, float radians);
    void burn();

    Components::FireRenderer* renderer;
    engine::Weak<LightGameObject> light;
    Sensor* sensor = nullptr;
    float intensity = 1.0f;
};
