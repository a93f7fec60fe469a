#pragma once

#include "core/GameObject.h"

class LookAtGoal;
namespace Components {
class ViewComponent;
}

/// Sweeps to and fro. Once sure of the player it switches on its linked objects and alarms the enemies around.
class SecurityCamera : public GameObject {
public:
    SecurityCamera(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    /// One step of the idle sweep.
    void move(float dt);
    /// Turns after the target, if it can be detected.
    void trackTarget();
    void stopTracking();
    /// Switches on the linked objects.
    void triggered();

    Components::ViewComponent* viewComponent;

private:
    float minAngle;
    float maxAngle;
    float sweepDirection = 1.0f;
    float pauseDuration;  // seconds at either end of the sweep
    LookAtGoal* lookAtGoal;
};
