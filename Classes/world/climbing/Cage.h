#pragma once

#include "core/GameObject.h"

class b2Joint;
class Rope;

/// A weight that hangs from the end of the rope it is linked to.
class Cage : public GameObject {
public:
    Cage(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void preFixedUpdate(float dt) override;
    void addLinkedObject(GameObject* object) override;
    void removeLinkedObject(GameObject* object) override;

private:
    const float radius;
    engine::Weak<Rope> rope;
    b2Joint* joint = nullptr;  // valid only while the rope exists
};
