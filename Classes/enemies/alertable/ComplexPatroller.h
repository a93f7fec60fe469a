#pragma once

#include "enemies/EdgeProbes.h"
#include "enemies/Grounded.h"
#include "enemies/alertable/AlertableGameObject.h"

#include <optional>

class ReachHorizontalVelocityGoal;
namespace Components {
class ViewComponent;
}

/// The watchful rifleman. He patrols, grows suspicious, searches, and on alarm hunts the player across the level.
class ComplexPatroller : public Grounded<AlertableGameObject> {
public:
    ComplexPatroller(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void update(float dt) override;
    void receiveMessage(int messageId, const MessageArgs& args) override;
    void BeginContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* manifold) override;

    void onStop() override { sendMessage(MESSAGE_IDLE); }
    void onMove() override { sendMessage(MESSAGE_WALK); }
    void onJump() override { sendMessage(MESSAGE_JUMP); }
    float getSpeedModifier() const override { return speedModifier; }

    /// Whether there is a way to walk; turns round when it lies behind.
    bool canPatrol();
    void halt();
    void shoot() { fireRifle(typeOfBullet); }
    const std::string& getTypeOfBullet() const { return typeOfBullet; }
    ReachHorizontalVelocityGoal* getReachHorizontalVelocityGoal() const { return velocityGoal; }

    Components::ViewComponent* viewComponent;

private:
    float speedModifier;
    std::string typeOfBullet;
    ReachHorizontalVelocityGoal* velocityGoal;
    std::optional<EdgeProbes> probes;
};
