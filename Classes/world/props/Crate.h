#pragma once

#include "core/ActionableGameObject.h"

class b2Joint;
namespace Components {
class SpriteRenderer;
}

/// A box that the player carries over his head and throws. An explosive one blows up when it is shot.
class Crate : public ActionableGameObject {
public:
    Crate(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);
    ~Crate() override;

    void grab(GameObject* newCarrier);
    /// Lets go with a toss: x and y are the aim, from -1 to 1.
    void drop(float x, float y);
    /// Where it sits, relative to a carrier.
    static b2Vec2 calculateAttachedPos(const GameObject* holder);

    void update(float dt) override;
    bool hurt(float amount, GameObject* attacker) override;
    void onDestroyed() override;
    void receiveMessage(int messageId, const MessageArgs& args) override;
    void onAttach(GameObject* other) override;
    void onDetach(GameObject* other) override;
    bool obstructPathfinding() const override { return true; }
    bool isTeleportable() const override { return true; }
    ACTUATOR_BUTTON getActuatorButton() const override { return ACTUATOR_BUTTON_ACTION; }
    bool action(GameObject* actuator, ACTUATOR_BUTTON button, bool starts) override;
    bool canBeUsed() const override { return !parent; }
    b2Fixture* getTrigger() const override { return trigger; }

private:
    void throwWhereAimed();
    void leaveHands(float x, float y);

    const bool explosive;
    b2Fixture* trigger = nullptr;
    engine::Weak<GameObject> carrier;
    b2Joint* joint = nullptr;  // the weld to the carrier
    bool dropRequested = false;
    engine::Weak<Components::SpriteRenderer> renderer;
};
