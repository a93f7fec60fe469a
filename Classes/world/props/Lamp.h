#pragma once

#include "core/GameObject.h"

/// A green light that swings on two chains. Only its light is seen.
class Lamp : public GameObject {
public:
    Lamp(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

private:
    void createRopes(b2Body* anchor);
    void createChain(b2Body* anchor, float sideOffset);
    void createLight();
};
