#pragma once

#include "core/GameObject.h"
#include "scripting/ScriptManager.h"

/// Adds a sense of the floor to a game object class: after each physics step, hitFloor tells whether it stands.
template <class Base>
class Grounded : public Base {
public:
    using Base::Base;

    void preFixedUpdate(float dt) override {
        Base::preFixedUpdate(dt);
        if (this->isActive()) onFloor = false;
    }

    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        if (!this->isActive() || !isSolid(contact) || this->contactNormal(contact).y <= k_minFloorNormalY) return;
        onFloor = true;
        ScriptManager::getInstance()->sendSignal("hitFloor", this);
    }

    bool hitFloor() const override { return onFloor && this->getLinearVelocity().y <= 0.0f; }

protected:
    bool onFloor = false;

private:
    static constexpr float k_minFloorNormalY = 0.8f;  // slopes up to about 37 degrees
};
