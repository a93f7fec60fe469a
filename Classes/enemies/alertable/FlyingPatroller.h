#pragma once

#include "enemies/alertable/AlertableGameObject.h"

class LookAtGoal;
namespace Components {
class ViewComponent;
}

/// A drone that flies its waypoints, calls its kind when it spots the player, and hunts him with a deadly laser.
class FlyingPatroller : public AlertableGameObject {
public:
    FlyingPatroller(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);
    ~FlyingPatroller() override;

    void BeginContact(b2Contact* contact) override;
    void onGameSerializationFinished(int token) override;
    void debugDraw(GLESRenderer* renderer) override;
    float getSpeedModifier() const override { return speedModifier; }

    void lookAlongRoute();
    void lookAtTarget();
    void setLaserOn(bool on);
    /// Casts the laser ray from its nose; the view component keeps the result.
    void calculateRay();
    /// Kills the player if the last ray ended on him or on his vehicle. True when it did.
    bool burnTarget();
    /// One step of tumbling out of the sky.
    void lurch(float dt);

    float speedModifier;
    Components::ViewComponent* viewComponent;

private:
    LookAtGoal* lookAtGoal;
    engine::Weak<GameObject> home;
};
